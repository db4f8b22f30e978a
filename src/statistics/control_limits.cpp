/*
 * Builds control limits in stages: samples are summed and averaged, then chart constants scale the
 * averages into limit pairs. SampleSums feeds AveragesOf, whose result XBarRSLimitsOf takes;
 * MovingRangeLimitsOf works likewise from a mean and a mean moving range. Rounding is a separate
 * last step, so the limits themselves are computed unrounded.
 */
#include "statistics/control_limits.h"

#include <cmath>

#include "platform/rounding.h"

namespace spc {

void SampleSums::Add(std::optional<double> mean, std::optional<double> range,
                     std::optional<double> deviation) {
  // Taken before count rises: without separate counts, Figures() answers with count itself, which
  // must not yet include this sample. Three complete samples plus one lacking a range end with 4
  // means, 3 ranges, 4 deviations and a count of 4.
  FigureCounts counted = Figures();
  const auto add = [](std::optional<double> figure, double& sum, int& figures) {
    if (!figure) return;
    sum += *figure;
    ++figures;
  };
  add(mean, means, counted.means);
  add(range, ranges, counted.ranges);
  add(deviation, deviations, counted.deviations);
  ++count;
  figures = counted;
}

double AverageOf(double sum, int count) { return count > 0 ? sum / count : 0; }

std::optional<SampleAverages> AveragesOf(const SampleSums& sums) {
  if (sums.count <= 0) return std::nullopt;
  const FigureCounts n = sums.Figures();
  return SampleAverages{AverageOf(sums.means, n.means), AverageOf(sums.ranges, n.ranges),
                        AverageOf(sums.deviations, n.deviations)};
}

LimitPair ControlBand(double centre, double factor, double spread) {
  return {centre + factor * spread, centre - factor * spread};
}

LimitPair Rounded(const LimitPair& limits, int decimals) {
  return {RoundTo(limits.upper, decimals), RoundTo(limits.lower, decimals)};
}

XBarRSLimits XBarRSLimitsOf(const SampleAverages& averages, const ChartConstants& constants) {
  return {ControlBand(averages.x_double_bar, constants.a2, averages.r_bar),
          {constants.d4 * averages.r_bar, constants.d3 * averages.r_bar},
          ControlBand(averages.x_double_bar, constants.a3, averages.s_bar),
          {constants.b4 * averages.s_bar, constants.b3 * averages.s_bar}};
}

XBarRSLimits Rounded(const XBarRSLimits& limits, int decimals) {
  return {Rounded(limits.xbar_r, decimals), Rounded(limits.range, decimals),
          Rounded(limits.xbar_s, decimals), Rounded(limits.sigma, decimals)};
}

MovingRangeLimits MovingRangeLimitsOf(double mean, double mr_bar, const ChartConstants& constants) {
  return {ControlBand(mean, constants.e2, mr_bar), {constants.d4 * mr_bar, constants.d3 * mr_bar}};
}

double MeanMovingRange(std::span<const double> readings) {
  if (readings.empty()) return 0;
  double ranges = 0;
  // Readings 10, 12 and 11 give (2 + 1) / 3 = 1; a single reading gives 0.
  for (size_t i = 1; i < readings.size(); ++i) ranges += std::abs(readings[i] - readings[i - 1]);
  return ranges / static_cast<double>(readings.size());
}

MovingRangeTotals SumMovingRanges(std::span<const std::optional<double>> readings,
                                  std::optional<double> before) {
  MovingRangeTotals totals;
  for (const auto& reading : readings) {
    if (!reading) continue;
    if (before) totals.ranges += std::abs(*reading - *before);
    totals.values += *reading;
    ++totals.count;
    // Moves on only at a reading that is present, so a gap is bridged: with 5 before, then 7, none
    // and 4, the ranges are 2 and 3, the values sum to 11 and the count is 2.
    before = reading;
  }
  return totals;
}

}  // namespace spc
