#include "recalculation/parameter_figures.h"

#include <numeric>
#include <vector>

#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "statistics/sample_window.h"
#include "statistics/standard_deviation.h"
#include "shared/global_settings.h"
#include "limits/revision_lookups.h"
#include "limits/sample_queries.h"
#include "recalculation/counted_data.h"
#include "recalculation/recalculation.h"

namespace spc {
namespace {

double MeanOf(const std::vector<double>& readings) {
  return std::accumulate(readings.begin(), readings.end(), 0.0) /
         static_cast<double>(readings.size());
}

// How the limits follow from the samples that count.
enum class LimitRule {
  kKeep,    // No block length, or the user's stored limits rule: the limits stand.
  kStart,   // Fewer samples count than a block: the starting limits.
  kWindow,  // Over the samples at `positions` among those that count, in sample order.
};

struct LimitSamples {
  LimitRule rule = LimitRule::kKeep;
  PositionRange positions;
};

// Fixed once on the first block, or with "Y" over every complete block from the first, or with the
// host's CalCtrlLimit over the last complete block alone. The user's stored limits setting rules
// all but the host's window.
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
  if (counted < every) return {.rule = LimitRule::kStart};
  return {LimitRule::kWindow, LimitBlocks(counted, every, repeated, hosts_window)};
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
// from the moving ranges of the window's readings, and the S limits 0.
void LimitsOfIndividuals(ParameterInWork& work, const SampleWindow& window,
                         const std::vector<CountedSample>& samples) {
  std::vector<double> readings;
  for (const CountedSample& sample : samples) {
    if (sample.sample_no > window.after && sample.sample_no <= window.last) {
      readings.push_back(sample.mean);
    }
  }
  if (readings.empty()) return;
  const int p = work.Precision;
  work.RBar = MeanMovingRange(readings);
  const MovingRangeLimits limits = MovingRangeLimitsOf(MeanOf(readings), work.RBar, work.Constants);
  work.UCLXBar = RoundTo(limits.individuals.upper, p);
  work.LCLXBar = RoundTo(limits.individuals.lower, p);
  work.UCLr = RoundTo(limits.moving_range.upper, p);
  work.LCLr = RoundTo(limits.moving_range.lower, p);
  work.LCLs = work.UCLs = 0;
  work.PlainZeroLCLr = false;
  work.PlainZeroSLimits = true;
  work.WorkedOut = {.xbar = true, .range = true, .s = true};
}

void WorkOutLimits(ParameterInWork& work, const std::vector<CountedSample>& counted) {
  const LimitSamples samples = LimitSamplesOf(work);
  if (samples.rule == LimitRule::kStart) SetStartingLimits(work);
  if (samples.rule != LimitRule::kWindow) return;
  const SampleWindow window = CountedWindow(work.Key, samples.positions);
  if (work.SampleSize == 1) {
    LimitsOfIndividuals(work, window, counted);
  } else {
    LimitsOfSamples(work, window, counted);
  }
}

// The sums over every sample that counts.
void SumUp(ParameterInWork& work) {
  const SampleSums sums = SumsThatCount(work.Key);
  work.SumXBar = sums.means;
  work.SumSampleRange = sums.ranges;
  work.SumStdDeviation = sums.deviations;
  work.SampleFigures = sums.Figures();
}

// Whether the points of the parameter are its readings rather than its samples.
bool OfReadings(const ParameterInWork& work) {
  return work.CentPercentInspInd == u"Y" || work.SampleSize == 1;
}

// The centre line and the mean range of everything that counts: of the readings where they are
// the points, otherwise of the exact figures of the samples.
void CentreAndSpread(ParameterInWork& work, const std::vector<double>& spread,
                     const SampleSums& exact) {
  const bool of_readings = OfReadings(work) && !spread.empty();
  const FigureCounts counted = exact.Figures();
  work.XDoubleBar = of_readings ? MeanOf(spread) : AverageOf(exact.means, counted.means);
  work.RBarOfJob = of_readings ? MeanMovingRange(spread) : AverageOf(exact.ranges, counted.ranges);
}

// Cp and Cpk over R-bar / d2 where the job parameter's live row asks for "RBARBYD2" (letter case
// and blanks count): the mean range of the samples, or the mean moving range of single readings;
// otherwise over the standard deviation of the readings, as Pp and Ppk. Both centre on the centre
// line. Without a d2 for the sample size there is no sigma from the ranges.
void WorkOutIndices(ParameterInWork& work, const SampleSums& exact) {
  work.Sigma = work.Cp = work.Cpk = work.Pp = work.Ppk = 0;
  if (work.SampleCount <= 0) return;
  const int p = work.Precision;
  double sigma = work.StdDeviation;
  if (GetCalculationMethod(work.Key.Live()) == u"RBARBYD2") {
    const double r_bar =
        work.SampleSize == 1 ? work.RBarOfJob : AverageOf(exact.ranges, exact.Figures().ranges);
    sigma = SigmaFromRanges(r_bar, work.Constants.d2).value_or(0);
  }
  const Capability capability = CapabilityOf(work.Specification, work.XDoubleBar, sigma);
  work.Cp = RoundTo(capability.potential, p);
  work.Cpk = RoundTo(capability.centred, p);
  work.Sigma = RoundTo(sigma, p);
  const Capability performance =
      CapabilityOf(work.Specification, work.XDoubleBar, work.StdDeviation);
  work.Pp = RoundTo(performance.potential, p);
  work.Ppk = RoundTo(performance.centred, p);
}

}  // namespace

void WorkOutFigures(ParameterInWork& work, const CountedFigures& counted, ChartCode chart) {
  const std::vector<double>& spread = counted.spread;
  SumUp(work);
  WorkOutLimits(work, counted.samples);
  if (work.SampleCount <= 0) {
    work.Cp = work.Cpk = work.Pp = work.Ppk = 0;  // No sample, no index.
    return;
  }
  work.StdDeviation = spread.size() > 1 ? StandardDeviation(spread) : 0;
  const SampleSums exact = SumsOf(counted.samples);
  CentreAndSpread(work, spread, exact);
  if (chart != ChartCode::kPreControl && chart != ChartCode::kPct) WorkOutIndices(work, exact);
}

}  // namespace spc
