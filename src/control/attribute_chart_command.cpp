#include "control/attribute_chart_command.h"

#include <optional>

#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "control/chart_fetch_request.h"
#include "control/state_in_hand.h"

namespace spc {

void HoldJobKeys(clsGeneralWeb& engine, const JobRecord& job) {
  engine.SetWorkOrderNoFromChart(job.WorkOrderNo);
  engine.SetPartNoFromChart(job.PartNo);
  engine.SetProcessCodeFromChart(job.ProcessCode);
  engine.SetMachineNoFromChart(job.MachineNo);
  StateInHand(engine).job.WorkOrderDate = job.WorkOrderDate.toString(Qt::ISODate);
}

namespace {

// Gives the engine the job's work order, part, process and machine and the computer's name as its
// station, so that the chart's tables are built and read under the same job and station, then
// works out the chart's limits. The live job is read whole; `history_form` reads the archived one.
// None when they cannot be worked out; the error box has said why.
std::optional<AttributeChartLimits> PopulateAttributeChartOfJob(
    clsGeneralWeb& engine, const JobRecord& job, AttributeChart chart, int chart_serial_number,
    const QString& part_para_code, bool history_form) {
  HoldJobKeys(engine, job);
  ChartEngineState& state = StateInHand(engine);
  state.job.StationNo = Globals().ComputerName;
  state.modes.HistoryForm = history_form;
  if (!history_form) state.modes.HistoryGlobalJobs = false;
  FetchRequest request =
      ChartFetchRequest(state, history_form ? FetchKind::kHistory : FetchKind::kLive,
                        chart_serial_number, QString(), part_para_code);
  request.job.JobSerialNo = job.JobSerialNo;
  return Reporting("", [&]() -> std::optional<AttributeChartLimits> {
    return PopulateAttributeChart(chart, request, state.capability_rows);
  });
}

}  // namespace

std::optional<AttributeChartLimits> AttributeChartCommand(clsGeneralWeb& engine,
                                                          const JobRecord& job,
                                                          const QString& part_para_code,
                                                          AttributeChart chart, bool history_form,
                                                          const AttributeChartMembers& members) {
  StateInHand(engine).modes.DisplayMultipleControlLimits = false;
  std::optional<AttributeChartLimits> limits =
      PopulateAttributeChartOfJob(engine, job, chart, 1, part_para_code, history_form);
  if (!limits) return limits;
  members.scale.Setucl(limits->scale_ucl);
  members.scale.Setlcl(limits->scale_lcl);
  members.context.USLValue = static_cast<float>(limits->scale_ucl);
  members.context.LSLValue = static_cast<float>(limits->scale_lcl);
  members.reading_count = limits->reading_count;
  if (limits->sample_size > 0) members.sample_size = limits->sample_size;
  return limits;
}

}  // namespace spc
