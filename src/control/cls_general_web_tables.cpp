#include "charttables/chart_data_fetch.h"
#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "shared/global_settings.h"

namespace spc {
namespace {

FetchRequest RequestOf(const ChartEngineState& state, FetchKind kind, int chart_serial_number,
                       const QString& chart_code, const QString& part_para_code) {
  FetchRequest request;
  request.kind = kind;
  request.serial = chart_serial_number;
  request.chart_code = chart_code;
  request.part_para_code = part_para_code;
  const ChartJob& job = state.job;
  request.job = {Globals().JobSerialNo,
                 job.WorkOrderNo,
                 QDate::fromString(job.WorkOrderDate, Qt::ISODate),
                 job.PartNo,
                 job.ProcessCode,
                 job.MachineNo};
  request.station = job.StationNo;
  request.user = Globals().LoggedInUser;
  request.history_global_jobs = state.modes.HistoryGlobalJobs;
  request.history_chart = state.modes.HistoryChart;
  request.homogenisation_done = state.chart_tables.HomogenizationDone;
  request.median_centre = state.chart_tables.MedianCentre;
  request.period = CurrentTimeWindow();
  return request;
}

void Fetch(ChartEngineState& state, std::unique_ptr<ChartFetch>& last_fetch,
           const FetchRequest& request) {
  std::optional<ChartFetch> fetch = FetchChartData(request, state.capability_rows);
  state.chart_tables.ChartDataFound = !fetch || fetch->ChartDataFound;
  last_fetch = fetch ? std::make_unique<ChartFetch>(std::move(*fetch)) : nullptr;
}

}  // namespace

void clsGeneralWeb::FetchDataForChartForParameter(int chart_serial_number,
                                                  const QString& chart_code,
                                                  const QString& part_para_code) {
  Fetch(*state_, last_fetch_,
        RequestOf(*state_, FetchKind::kLive, chart_serial_number, chart_code, part_para_code));
}

void clsGeneralWeb::FetchDataForHistoryChartForParameter(int chart_serial_number,
                                                         const QString& chart_code,
                                                         const QString& part_para_code) {
  Fetch(*state_, last_fetch_,
        RequestOf(*state_, FetchKind::kHistory, chart_serial_number, chart_code, part_para_code));
}

void clsGeneralWeb::FetchDataForChartForParameterCpCpkPpPpk(int chart_serial_number,
                                                            const QString& chart_code,
                                                            const QString& part_para_code) {
  Fetch(*state_, last_fetch_,
        RequestOf(*state_, FetchKind::kWeekly, chart_serial_number, chart_code, part_para_code));
}

}  // namespace spc
