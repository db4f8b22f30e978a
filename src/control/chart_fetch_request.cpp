/*
 * Gathers a fetch request from the caller's arguments, the engine's state and the global settings.
 * Nothing is fetched here.
 */
#include "control/chart_fetch_request.h"

#include "shared/global_settings.h"

namespace spc {

FetchRequest ChartFetchRequest(const ChartEngineState& state, FetchKind kind,
                               int chart_serial_number, const QString& chart_code,
                               const QString& part_para_code) {
  FetchRequest request;
  request.kind = kind;
  request.serial = chart_serial_number;
  request.chart_code = chart_code;
  request.part_para_code = part_para_code;
  const ChartJob& job = state.job;
  // Filled by position, so the order must match the job's fields. The serial number is the global
  // one; a caller with a job record in hand replaces it afterwards, as the attribute charts do.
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
  // Revisions are requested for the screen alone; when printing, or with one set of limits, they
  // stay unset.
  if (state.modes.DisplayMultipleControlLimits && !state.layout.Chkprint) {
    request.revisions = RevisionDisplay{
        RevisionChoiceOf(state, request.job.JobSerialNo, part_para_code), state.revisions};
  }
  return request;
}

}  // namespace spc
