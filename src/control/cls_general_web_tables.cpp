/*
 * Fetches the data of a chart and hands its results to the engine state, with live, history and
 * weekly requests differing only in their kind. Each fetch replaces last_fetch_, and
 * SetParaDetails later works from it, so a fetch has to come first.
 */
#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "engine/held_changes.h"
#include "charttables/chart_data_fetch.h"
#include "charttables/fetch_limits.h"
#include "control/chart_fetch_request.h"

namespace spc {
namespace {

// Copies what later steps need from the fetch into the engine, then keeps the fetch itself. The
// copying must come before the move at the end, which empties the local result.
void Fetch(ChartEngineState& state, std::unique_ptr<ChartFetch>& last_fetch,
           const FetchRequest& request, TableWriter (*writer_of)(QStringView) = TableWriterOf) {
  std::optional<ChartFetch> fetch = FetchChartData(request, state.capability_rows, writer_of);
  // No fetch result at all counts as data found; only a fetch that ran and found nothing gives
  // false.
  state.chart_tables.ChartDataFound = !fetch || fetch->ChartDataFound;
  // The revision look-ups of the X-bar/R tables leave their samples and limits in the engine.
  if (fetch && fetch->revisions) state.revisions = fetch->revisions->window;
  // The pages' figures print the sigma of the ranges that the fetch worked out.
  if (fetch && fetch->statistics.SigmaRBarByD2) {
    state.results.SigmaRBarByD2 = *fetch->statistics.SigmaRBarByD2;
  }
  // Without a result the previous fetch is dropped too, so SetParaDetails cannot use the data of
  // another chart.
  last_fetch = fetch ? std::make_unique<ChartFetch>(std::move(*fetch)) : nullptr;
}

}  // namespace

void clsGeneralWeb::FetchDataForChartForParameter(int chart_serial_number,
                                                  const QString& chart_code,
                                                  const QString& part_para_code) {
  Fetch(*state_, last_fetch_,
        ChartFetchRequest(*state_, FetchKind::kLive, chart_serial_number, chart_code,
                          part_para_code));
}

void clsGeneralWeb::FetchDataForHistoryChartForParameter(int chart_serial_number,
                                                         const QString& chart_code,
                                                         const QString& part_para_code) {
  Fetch(*state_, last_fetch_,
        ChartFetchRequest(*state_, FetchKind::kHistory, chart_serial_number, chart_code,
                          part_para_code));
}

void clsGeneralWeb::FetchDataForChartForParameterCpCpkPpPpk(int chart_serial_number,
                                                            const QString& chart_code,
                                                            const QString& part_para_code) {
  Fetch(*state_, last_fetch_,
        ChartFetchRequest(*state_, FetchKind::kWeekly, chart_serial_number, chart_code,
                          part_para_code));
}

void clsGeneralWeb::FetchStatisticsForParameter(int chart_serial_number, const QString& chart_code,
                                                const QString& part_para_code, bool history) {
  // A writer that does nothing, so the statistics reach the engine through Fetch without this
  // writer filling a chart table.
  constexpr auto kNoWriter = [](QStringView) -> TableWriter { return [](ChartFetch&) {}; };
  Fetch(*state_, last_fetch_,
        ChartFetchRequest(*state_, history ? FetchKind::kHistory : FetchKind::kLive,
                          chart_serial_number, chart_code, part_para_code),
        kNoWriter);
}

void clsGeneralWeb::SetParaDetails() {
  held_->WhenFree([this] {
    // Tested when the held work runs, so a fetch made in the meantime is the one used.
    if (last_fetch_) spc::SetParaDetails(*last_fetch_, state_->capability_rows);
  });
}

}  // namespace spc
