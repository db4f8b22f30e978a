#include "recalculation/parameter_figures.h"

#include <numeric>
#include <vector>

#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "statistics/standard_deviation.h"
#include "limits/revision_lookups.h"
#include "limits/sample_queries.h"
#include "model/counted_limits.h"
#include "recalculation/counted_data.h"
#include "recalculation/recalculation.h"

namespace spc {
namespace {

double MeanOf(const std::vector<double>& readings) {
  return std::accumulate(readings.begin(), readings.end(), 0.0) /
         static_cast<double>(readings.size());
}

void WorkOutLimits(ParameterInWork& work, const std::vector<CountedSample>& counted) {
  const LimitSamples samples = LimitSamplesOf(work);
  if (samples.rule == LimitRule::kStart) SetStartingLimits(work);
  if (samples.rule != LimitRule::kWindow) return;
  WorkOutLimitsOver(work, CountedWindow(work.Key, samples.positions), counted);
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
