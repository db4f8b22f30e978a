#include "engine/sliding_limits.h"

#include "platform/number_text.h"
#include "statistics/control_limits.h"
#include "limits/window_limits.h"
#include "model/parameter_in_work.h"
#include "recalculation/counted_data.h"

namespace spc {
namespace {

void OverTheWindow(ChartEngineState& state) {
  SlidingLimits& sliding = state.sliding;
  // Too few samples for the limits, or the user's setting keeps those stored.
  if (sliding.sample_count - sliding.homogenised_count < sliding.window ||
      !UsersLimitsSetting().trimmed().isEmpty()) {
    sliding.ucl = sliding.standard_ucl;
    sliding.lcl = sliding.standard_lcl;
    state.limits.UCLs = sliding.standard_ucl_s;
    state.limits.LCLs = sliding.standard_lcl_s;
    return;
  }
  const ParameterKey key{state.job.JobSerialNo, state.job.PartParaCode,
                         state.modes.HistoryChart || state.modes.HistoryGlobalJobs};
  // As the stored limits: over the first `window` samples that count, in sample order, from the
  // exact figures of their readings; single readings take the limits of individuals.
  const SampleWindow first = CountedWindow(key, {0, sliding.window});
  const std::optional<SpanLimits> worked_out =
      LimitsOverSpan(key, {first.after + 1, first.last}, sliding.precision, state.constants);
  if (!worked_out) return;
  const XBarRSLimits& limits = worked_out->limits;
  sliding.ucl = limits.xbar_s.upper;
  sliding.lcl = limits.xbar_s.lower;
  state.limits.UCLs = FormatFixed(limits.sigma.upper, sliding.precision);
  state.limits.LCLs = FormatFixed(limits.sigma.lower, sliding.precision);
}

}  // namespace

void CalSlidingControlLimits(ChartEngineState& state) {
  SlidingLimits& sliding = state.sliding;
  if (sliding.sample_count == sliding.homogenised_count) return;
  if (sliding.recalculation == "N" && sliding.window > 0) {
    OverTheWindow(state);
    return;
  }
  const double x_double_bar = ParseNumber(state.limits.XDoubleBar).value_or(0);
  const LimitPair xbar = sliding.individuals.value_or(Rounded(
      ControlBand(x_double_bar, state.constants.a3, sliding.mean_std_dev), sliding.precision));
  sliding.ucl = xbar.upper;
  sliding.lcl = xbar.lower;
}

}  // namespace spc
