// Control limits of the X-bar, range, standard-deviation, median and individuals charts.
#pragma once

#include <optional>
#include <span>

#include "statistics/chart_constants.h"

namespace spc {

// How many samples have each figure. Another system may leave one NULL: it counts in neither its
// sum nor its count.
struct FigureCounts {
  int means = 0;
  int ranges = 0;
  int deviations = 0;
};

// The sums over a window of samples: of their means, ranges and standard deviations.
struct SampleSums {
  double means = 0;
  double ranges = 0;
  double deviations = 0;
  int count = 0;  // Of the samples.
  // Where the sums come from rows that may lack a figure, how many have each.
  std::optional<FigureCounts> figures;
  // Every sample has each figure unless the counts say otherwise.
  FigureCounts Figures() const { return figures.value_or(FigureCounts{count, count, count}); }

  // One more sample, with the figures that it has.
  void Add(std::optional<double> mean, std::optional<double> range,
           std::optional<double> deviation);
};

// A sum over the figures that it counts, or 0 when it counts none.
double AverageOf(double sum, int count);

// X-double-bar, R-bar and S-bar of a window.
struct SampleAverages {
  double x_double_bar = 0;
  double r_bar = 0;
  double s_bar = 0;
};

// Each sum divided by the count of its figures; none for a window without samples.
std::optional<SampleAverages> AveragesOf(const SampleSums& sums);

struct LimitPair {
  double upper = 0;
  double lower = 0;
  bool operator==(const LimitPair&) const = default;
};

// Limits either of which may be missing, as a job parameter's are until their first
// recalculation.
struct OptionalLimits {
  std::optional<double> upper;
  std::optional<double> lower;
  OptionalLimits() = default;
  OptionalLimits(std::optional<double> upper_limit, std::optional<double> lower_limit)
      : upper(upper_limit), lower(lower_limit) {}
  OptionalLimits(const LimitPair& limits) : upper(limits.upper), lower(limits.lower) {}
  bool operator==(const OptionalLimits&) const = default;
};

// centre + factor * spread and centre - factor * spread: X-bar (A2, R-bar), median (A2 for
// medians, R-bar) and individuals (E2, mean moving range) limits alike.
LimitPair ControlBand(double centre, double factor, double spread);

// Both limits rounded to `decimals`.
LimitPair Rounded(const LimitPair& limits, int decimals);

// The limits of the X-bar/R and X-bar/S chart pairs.
struct XBarRSLimits {
  LimitPair xbar_r;  // X-double-bar +- A2 R-bar
  LimitPair range;   // D4 R-bar, D3 R-bar
  LimitPair xbar_s;  // X-double-bar +- A3 S-bar
  LimitPair sigma;   // B4 S-bar, B3 S-bar
  bool operator==(const XBarRSLimits&) const = default;
};

XBarRSLimits XBarRSLimitsOf(const SampleAverages& averages, const ChartConstants& constants);

// Every limit rounded to `decimals`.
XBarRSLimits Rounded(const XBarRSLimits& limits, int decimals);

// The limits of the individuals and moving-range chart pair.
struct MovingRangeLimits {
  LimitPair individuals;   // mean +- E2 MR-bar
  LimitPair moving_range;  // D4 MR-bar, D3 MR-bar
  bool operator==(const MovingRangeLimits&) const = default;
};

MovingRangeLimits MovingRangeLimitsOf(double mean, double mr_bar, const ChartConstants& constants);

// The mean moving range of readings in their order: the first reading has none, and the sum of
// the others divides by all of them, as the chart of individuals does.
double MeanMovingRange(std::span<const double> readings);

// Sums of a run of readings and of their moving ranges.
struct MovingRangeTotals {
  double ranges = 0;
  double values = 0;
  int count = 0;  // readings present; MR-bar divides by this, not by the number of differences
};

// A missing reading is left out of the sums, the count and the moving ranges. Each moving range
// is taken from the reading present before it, `before` for the first one; without one it is 0.
MovingRangeTotals SumMovingRanges(std::span<const std::optional<double>> readings,
                                  std::optional<double> before = std::nullopt);

}  // namespace spc
