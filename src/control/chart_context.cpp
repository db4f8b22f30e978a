/*
 * Copies a job's keys and a parameter's counts and limits into a context by value, so a later
 * change to either record shows only after another call. OneSidedInd keeps its empty default, for
 * the caller to fill where a chart needs it.
 */
#include "control/chart_context.h"

namespace spc {

ChartContext ChartContextOf(const JobRecord& job, const ParameterRecord& parameter) {
  return {.JobSerialNo = job.JobSerialNo,
          .WorkOrderNo = job.WorkOrderNo,
          .WorkOrderDate = job.WorkOrderDate,
          .BatchNo = job.BatchNo,
          .PartNo = job.PartNo,
          .ProcessCode = job.ProcessCode,
          .MachineNo = job.MachineNo,
          .PartParaCode = parameter.PartParaCode,
          .CurrentChart = parameter.CurrentChart,
          .SampleCount = parameter.SampleCount,
          .NextSampleNo = parameter.NextSampleNo,
          .LSLValue = LowerLimitOf(parameter),
          .USLValue = UpperLimitOf(parameter),
          .LCLXBar = parameter.LCLXBar,
          .UCLXBar = parameter.UCLXBar};
}

}  // namespace spc
