/*
 * Loads a job in one fixed sequence: the selection becomes job records, these get their settings,
 * and readings, samples and figures follow. The two entry points differ only in where the
 * selection comes from and hand it over as a function, so that a query runs inside the shared
 * error reporting. The steps fill the same job records, and later ones build on earlier ones.
 */
#include "model/job_load.h"

#include "shared/reporting.h"
#include "model/capability_refresh.h"
#include "model/job_header.h"
#include "model/medians.h"
#include "model/parameter_details.h"
#include "model/readings_loader.h"
#include "model/sample_details.h"
#include "model/xbar_s_limits.h"

namespace spc {
namespace {

bool HasVariableData(const std::vector<JobRecord>& jobs) {
  const QString& chart_option = jobs.front().Parameters.front().ChartOptionCode;
  return chart_option != "1122" && chart_option != "2211";
}

LoadedJob LoadSelected(const std::function<JobSelection()>& select, bool history,
                       const ComponentCount& components,
                       const std::function<void()>& start_trend_analysis, bool automatic) {
  LoadedJob load{.Components = components};
  if (start_trend_analysis) start_trend_analysis();
  Reporting("", [&] {
    load.Selection = select();
    load.Jobs = AddJobs(load.Selection.Jobdetails, load.Selection.Parameters, history);
    // A failed selection comes back empty and gives no jobs; the steps below call front() on both
    // lists and rely on this exit.
    if (load.Jobs.empty() || load.Jobs.front().Parameters.empty()) return;
    Reporting("SetStationType()", [&] { SetStationType(load.Station); });
    Reporting("SetAckPPortDLLName()", [&] { SetAckPPortDLLName(load.Station); });
    // Without their details the parameters' readings and samples cannot be counted, nor their
    // figures shown: the load gives no job, as when it finds none.
    if (!RanWithoutFailure([&] { UpdateParameterDetails(load.Jobs, "", false, history); })) {
      // Only the jobs go; the selection and the station settings stay in the result.
      load.Jobs.clear();
      return;
    }
    if (automatic) {
      InstrumentTables& tables = load.Instruments;
      Reporting("UpdateInsrumentDetails()", [&] {
        tables.ports = UpdateInsrumentDetails(load.Jobs, history, tables.ruvo_present);
      });
      Reporting("InstDetails()", [&] { tables.displays = InstDetails(load.Jobs); });
    }
    // The chart option tested here is filled by UpdateParameterDetails, so this choice cannot move
    // above it.
    if (!HasVariableData(load.Jobs)) {
      // The attribute charts take their keys from the job's own rows.
      Reporting("LoadJobHeader()",
                [&] { LoadJobHeader(load.Jobs.front().JobSerialNo, history, load.Jobs.front()); });
      return;
    }
    load.TotalReadings = GetSampleNo(load.Jobs, history, load.Components);
    UpdateSampleDetails(load.Jobs, history);
    GetLastReadings(load.Jobs, history);
    load.FirstReadings = GetReadings(load.Jobs, history);
    load.Work = SetXBarSLimits(load.Jobs, history);
    // Medians need the readings and samples in the records, and with too few samples the median
    // chart takes over the X-bar limits.
    CalculateMedian(load.Jobs);
    UpdateCpkPpk(load.Jobs);
  });
  return load;
}

}  // namespace

LoadedJob LoadJobData(int job_serial_no, const QString& code, bool history,
                      const ComponentCount& components,
                      const std::function<void()>& start_trend_analysis, bool automatic) {
  // The lambda refers to this call's arguments, which holds because LoadSelected runs it before
  // returning.
  return LoadSelected([&] { return GetJobNParameterDetail(job_serial_no, code, history); }, history,
                      components, start_trend_analysis, automatic);
}

LoadedJob LoadJobRows(const JobSelection& rows, bool history, const ComponentCount& components,
                      const std::function<void()>& start_trend_analysis, bool automatic) {
  return LoadSelected([&] { return rows; }, history, components, start_trend_analysis, automatic);
}

}  // namespace spc
