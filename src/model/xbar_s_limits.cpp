#include "model/xbar_s_limits.h"

#include <span>

#include "shared/reporting.h"
#include "model/counted_limits.h"
#include "model/counted_samples.h"

namespace spc {
namespace {

// The numbers of the samples that count at `positions` among them, as a window; {0, 0} for none.
SampleWindow WindowOf(std::span<const SampleDetailRecord> samples, const PositionRange& positions) {
  if (positions.size() <= 0 || positions.end > static_cast<int>(samples.size())) return {};
  return {positions.begin > 0 ? samples[positions.begin - 1].SampleNo : 0,
          samples[positions.end - 1].SampleNo};
}

ParameterInWork SetLimitsOf(const JobRecord& job, ParameterRecord& parameter, bool history) {
  ParameterInWork work = WorkOn(job, parameter, history);
  work.CalculateControlLimitText = UsersLimitsSetting();
  const LimitSamples samples = LimitSamplesOf(work);
  if (samples.rule == LimitRule::kWindow) {
    WorkOutLimitsOver(work, WindowOf(parameter.SampleDetails, samples.positions),
                      LoadedCountedFigures(parameter, 0, {}).samples);
  } else {
    work.UCLxS = parameter.UCLXBar;
    work.LCLxS = parameter.LCLXBar;
    // The stored S limits start at 0 with the others; where the limits stand, the S chart shows
    // the stored range limits.
    if (samples.rule == LimitRule::kKeep) {
      work.UCLs = parameter.UCLr;
      work.LCLs = parameter.LCLr;
    }
  }
  parameter.UCLs = work.UCLs;
  parameter.LCLs = work.LCLs;
  parameter.UCLxS = work.UCLxS;
  parameter.LCLxS = work.LCLxS;
  return work;
}

}  // namespace

ParameterInWork SetXBarSLimits(std::vector<JobRecord>& jobs, bool history) {
  ParameterInWork work;
  Reporting("SetXBarSLimits()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        work = SetLimitsOf(job, parameter, history);
      }
    }
  });
  return work;
}

}  // namespace spc
