// The X-bar/R chart of the station tables: with its header's limits, or sample by sample with the
// limits of the revision that holds each sample; drawn alone or framed as the combined page.
#include <memory>
#include <optional>

#include "platform/number_text.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "engine/chart_numbers.h"
#include "charttables/station_chart_steps.h"
#include "charttables/station_header_values.h"
#include "charttables/station_pair_rows.h"

namespace spc {
namespace {

ChartRecord RevisionPairOf(const Row& row) {
  ChartRecord record = PairOf(row);
  record.revision =
      std::make_shared<const RevisionLimits>(RevisionLimits{.UCLXBar = row[4].OptionalNumber(),
                                                            .LCLXBar = row[5].OptionalNumber(),
                                                            .XDBar = row[6].OptionalNumber(),
                                                            .UCLr = row[7].OptionalNumber(),
                                                            .LCLr = row[8].OptionalNumber(),
                                                            .RBar = row[9].OptionalNumber()});
  return record;
}

// The samples of the revision display, each with the limits of the revision that holds it. None
// when no revision holds any of them.
std::optional<ChartRecords> RevisionRows(ChartEngineState& state, const StationChart& detail) {
  RevisionWindow& window = state.revisions;
  if (!window.DisplayPrevData && !window.DisplayNextData) {
    const int shown = window.MultipleCntrLimtsSampleToDisplay;
    window.FromSampleNo = window.ToSampleNo < shown ? 1 : window.ToSampleNo - shown + 1;
  }
  ChartRecords records =
      Query(Sql("select d.SampleNo, d.XBar, d.SampleRange, d.SampleDateTime, r.UCLXBar, r.LCLXBar, "
                "r.XDBar, r.UCLr, r.LCLr, r.RBar from XBarRDetail d, ControlLimitsRevision r where "
                "d.ChartSerialNumber = {} and d.StationNo = {} and {} and r.JobSerialNo = {} and "
                "r.PartParaCode = {} and "
                "d.SampleNo between r.FromSample and r.ToSample and d.SampleNo between {} and {} "
                "order by d.SampleNo",
                detail.serial, detail.station, NotHomogenised("d"), state.job.JobSerialNo,
                state.job.PartParaCode, window.FromSampleNo, window.ToSampleNo),
            RevisionPairOf);
  if (records.empty()) return std::nullopt;
  window.FromSampleNo = records.front().SampleNo;
  window.ToSampleNo = records.back().SampleNo;
  return records;
}

// The box and rules that divide the combined page into its charts and panels.
void CombinedFrame(ChartCanvas& canvas, double zoom) {
  const double w = canvas.Width();
  const double h = canvas.Height();
  const double bottom = h / 6.2 * 5.25;
  canvas.SetFillColour(colours::kWhite);
  canvas.Box({100 * zoom, 100 * zoom}, {w - 100 * zoom, bottom}, colours::kBlack);
  canvas.Line({w / 76, h / 6 * 3.02}, {w / 38 * 28, h / 6 * 3.02}, colours::kBlack);
  canvas.Line({100 * zoom, h / 6.2}, {w - 100 * zoom, h / 6.2}, colours::kBlack);
  canvas.Line({w / 10 * 7.4, h / 12 * 1.91}, {w / 10 * 7.4, bottom}, colours::kBlack);
}

// After a homogenisation the chart's header keeps the limits and centre lines as drawn, marked as
// homogenised; a limit not stored stays missing.
void KeepHomogenisedLimits(const DriverRun& run, double centre, double range_centre) {
  const int decimals = run.parameter.precision;
  const OptionalLimits xbar = ChartLimitsOf(run.header, "UCLXBar", "LCLXBar", decimals);
  const OptionalLimits range = ChartLimitsOf(run.header, "UCLr", "LCLr", decimals);
  Execute(
      Sql("update XBarRHeader set UCLXBar = {}, LCLXBar = {}, UCLr = {}, LCLr = {}, "
          "XDoubleBar = {}, RBar = {}, HomogenizeInd = 'Y' where ChartSerialNumber = {} and "
          "StationNo = {} and PartParaCode = {}",
          xbar.upper, xbar.lower, range.upper, range.lower, centre,
          ChartRounded(range_centre, decimals), run.detail.serial, run.detail.station,
          run.header["PartParaCode"].Text()));
}

}  // namespace

void DrawXBarR(DriverRun& run) {
  ChartEngineState& state = run.state;
  const int decimals = run.parameter.precision;
  const bool combined = run.chart_code == u"COMB";
  if (combined) CombinedFrame(run.canvas, state.layout.CanvasZoom);
  bool& stepped = state.modes.DisplayMultipleControlLimits;
  const bool asked_for_steps = stepped;
  std::optional<ChartRecords> records;
  if (stepped) records = RevisionRows(state, run.detail);
  // Without a revision that holds the samples, the chart shows the header's own limits.
  stepped = records.has_value();
  if (!records) {
    records =
        ReadPairs(Sql("select SampleNo, XBar, SampleRange, SampleDateTime from XBarRDetail where "
                      "ChartSerialNumber = {} and StationNo = {} and {} order by SampleNo",
                      run.detail.serial, run.detail.station, NotHomogenised()));
  }
  ChartLimits& limits = state.limits;
  const Row& header = run.header;
  TakeSampleSizeAndSpecification(limits, header);
  TakePairLimits(state, header, {"UCLXBar", "LCLXBar", "UCLr", "LCLr"}, decimals);
  const double stored_centre = NumberOf(header, "XDoubleBar");
  const double centre = combined ? stored_centre : ChartRounded(stored_centre, decimals);
  limits.XDoubleBar = combined ? GeneralText(centre) : DecToString(centre, decimals);
  state.results.RBarValue = FormatNumber(NumberOf(header, "RBar"), decimals);
  TakeHeaderIndices(state.station_header, header, decimals);
  TakeSampleSpread(state, header);
  if (state.modes.VisualHomo) {
    if (state.modes.HomogenizationDone)
      KeepHomogenisedLimits(run, centre, NumberOf(header, "RBar"));
    state.modes.HomogenizationDone = false;
  }
  DrawPair(run, *records);
  stepped = asked_for_steps;
}

}  // namespace spc
