#include "model/counted_limits.h"

#include <numeric>

#include "platform/rounding.h"
#include "statistics/control_limits.h"
#include "shared/global_settings.h"

namespace spc {
namespace {

double MeanOf(const std::vector<double>& readings) {
  return std::accumulate(readings.begin(), readings.end(), 0.0) /
         static_cast<double>(readings.size());
}

void SetLimits(ParameterInWork& work, const XBarRSLimits& limits) {
  work.UCLXBar = limits.xbar_r.upper;
  work.LCLXBar = limits.xbar_r.lower;
  work.UCLr = limits.range.upper;
  work.LCLr = limits.range.lower;
  work.UCLs = limits.sigma.upper;
  work.LCLs = limits.sigma.lower;
  work.UCLxS = limits.xbar_s.upper;
  work.LCLxS = limits.xbar_s.lower;
  work.PlainZeroLCLr = work.PlainZeroSLimits = false;
  work.WorkedOut = {.xbar = true, .range = true, .s = true};
}

// X-double-bar, R-bar and S-bar of the window's samples, and every limit from them.
void LimitsOfSamples(ParameterInWork& work, const SampleWindow& window,
                     const std::vector<CountedSample>& samples) {
  const std::optional<SampleAverages> averages =
      LimitAverages(samples, window, work.CentPercentInspInd == u"Y");
  if (!averages) return;
  work.RBar = averages->r_bar;
  work.SBar = averages->s_bar;
  SetLimits(work, Rounded(XBarRSLimitsOf(*averages, work.Constants), work.Precision));
}

// Samples of one reading have neither range nor deviation: the limits are those of individuals,
// from the moving ranges of the window's readings, which the X-bar/S chart shows too, and the S
// limits 0.
void LimitsOfIndividuals(ParameterInWork& work, const SampleWindow& window,
                         const std::vector<CountedSample>& samples) {
  std::vector<double> readings;
  for (const CountedSample& sample : samples) {
    if (window.Contains(sample.sample_no)) readings.push_back(sample.mean);
  }
  if (readings.empty()) return;
  const int p = work.Precision;
  work.RBar = MeanMovingRange(readings);
  const MovingRangeLimits limits = MovingRangeLimitsOf(MeanOf(readings), work.RBar, work.Constants);
  work.UCLxS = work.UCLXBar = RoundTo(limits.individuals.upper, p);
  work.LCLxS = work.LCLXBar = RoundTo(limits.individuals.lower, p);
  work.UCLr = RoundTo(limits.moving_range.upper, p);
  work.LCLr = RoundTo(limits.moving_range.lower, p);
  work.LCLs = work.UCLs = 0;
  work.PlainZeroLCLr = false;
  work.PlainZeroSLimits = true;
  work.WorkedOut = {.xbar = true, .range = true, .s = true};
}

// The specified starting limits, or those of a share of the tolerance.
bool NamesStartingLimits(const ParameterInWork& work) {
  const QString& share = work.CheckSpecLmtInd;
  return work.CLCalculateSpecifyInd == u"S" ||
         (work.CLCalculateSpecifyInd == u"C" && (share == u"C" || share == u"S"));
}

}  // namespace

LimitSamples LimitSamplesOf(const ParameterInWork& work) {
  const int every = work.RecalcLimitAfterSamples;
  const bool repeated = work.RepetativeReCalc == u"Y";
  if (every < 1) return {};
  const int counted = work.SampleCount;
  const bool hosts_window = repeated && Globals().CalCtrlLimit;
  // The user's stored limits setting holds the limits, but for the host's window over a complete
  // block.
  if (!work.CalculateControlLimitText.trimmed().isEmpty() && !(hosts_window && counted >= every)) {
    return {};
  }
  if (counted < every)
    return {.rule = NamesStartingLimits(work) ? LimitRule::kStart : LimitRule::kKeep};
  return {LimitRule::kWindow, LimitBlocks(counted, every, repeated, hosts_window)};
}

void WorkOutLimitsOver(ParameterInWork& work, const SampleWindow& window,
                       const std::vector<CountedSample>& samples) {
  if (work.SampleSize == 1) {
    LimitsOfIndividuals(work, window, samples);
  } else {
    LimitsOfSamples(work, window, samples);
  }
}

}  // namespace spc
