/*
 * Groups the readings into equal classes, estimates a low point, a high point and the median from
 * the class counts, and turns these into Pp and Ppk. One grouping serves the three percentiles, so
 * they rest on the same counts. The limits then decide which index is filled, and rounding comes
 * last.
 */
#include "statistics/non_parametric.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rounding.h"

namespace spc {
namespace {

constexpr double kLowerPoint = 0.00135;
constexpr double kUpperPoint = 0.99875;
constexpr double kMedianPoint = 0.5;

class GroupedReadings {
 public:
  explicit GroupedReadings(std::span<const double> readings)
      : sorted_(readings.begin(), readings.end()),
        classes_(RoundToWhole(std::sqrt(static_cast<double>(readings.size())))) {
    // Needs at least one reading, since front and back of an empty vector are undefined;
    // NonParametricIndices returns before building the grouping for none.
    std::ranges::sort(sorted_);
    low_ = sorted_.front();
    // Equal readings give width 0. Each percentile is then that reading, the spreads are 0, and
    // Ratio turns the indices into 0.
    width_ = classes_ > 0 ? (sorted_.back() - low_) / classes_ : 0;
    counts_.assign(std::max(classes_, 1), 0);
    for (const double x : sorted_) ++counts_[FirstBoundAbove(x) - 1];
  }

  // The class of the reading at position floor(n p) - 1 (or 0) takes the point, interpolated by
  // the count before it.
  double Percentile(double p) const {
    // With 100 readings, p 0.5 gives position 50 and takes the 50th reading; p 0.00135 gives
    // position 0.135 and falls back to the first.
    const double position = static_cast<double>(sorted_.size()) * p;
    const auto whole = static_cast<std::size_t>(std::floor(position));
    const double x = sorted_[whole >= 1 ? whole - 1 : 0];
    int c = 1;
    while (c < classes_ && !(low_ + c * width_ >= x)) ++c;
    const double lower_bound = low_ + (c - 1) * width_;
    double before = 0;
    for (int j = 0; j < c - 1; ++j) before += counts_[j];
    const double in_class = counts_[c - 1];
    // The class found can have a count of 0, and its lower bound then stands in for a division by
    // 0.
    return in_class > 0 ? lower_bound + (position - before) / in_class * width_ : lower_bound;
  }

 private:
  // The first class whose upper bound lies above x; the last class takes what reaches none.
  int FirstBoundAbove(double x) const {
    int j = 1;
    while (j < classes_ && !(low_ + j * width_ > x)) ++j;
    return j;
  }

  std::vector<double> sorted_;
  int classes_;
  double low_ = 0;
  double width_ = 0;
  std::vector<double> counts_;
};

// 0 for a divisor of 0.
double Ratio(double numerator, double divisor) { return divisor == 0 ? 0 : numerator / divisor; }

}  // namespace

PerformanceIndices NonParametricIndices(std::span<const double> readings,
                                        const SpecificationLimits& limits, int decimals) {
  if (readings.empty()) return {};
  const GroupedReadings grouped(readings);
  const double low = grouped.Percentile(kLowerPoint);
  const double high = grouped.Percentile(kUpperPoint);
  const double median = grouped.Percentile(kMedianPoint);
  // Both lambdas dereference a limit, so they may be called only once `lower` or `upper` has shown
  // that it is there.
  const auto lower_side = [&] { return Ratio(median - *limits.lsl, median - low); };
  const auto upper_side = [&] { return Ratio(*limits.usl - median, high - median); };
  // A side counts where the indicator names it and its limit is there.
  const bool named = limits.sides != Sides::kNone;
  const bool lower = named && limits.lsl && limits.sides != Sides::kUpperOnly;
  const bool upper = named && limits.usl && limits.sides != Sides::kLowerOnly;
  PerformanceIndices indices;
  if (lower && upper) {
    indices.Pp = Ratio(*limits.usl - *limits.lsl, high - low);
    indices.Ppk = std::min(lower_side(), upper_side());
  } else if (lower) {
    indices.Ppk = lower_side();
  } else if (upper) {
    indices.Ppk = upper_side();
  }
  return {RoundTo(indices.Pp, decimals), RoundTo(indices.Ppk, decimals)};
}

}  // namespace spc
