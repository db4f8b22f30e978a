/*
 * Turns readings into one median per complete sample, then into a centre line, a mean range and
 * control limits. MedianChartOf groups the readings with CompleteSamples, averages them with
 * MeansOf and hands centre and mean range to ControlLimitsForMedian, which leaves alone the limits
 * its rules do not cover. The stored median limits therefore have to be in place before that call.
 */
#include "charttables/median_chart.h"

#include <algorithm>

#include "platform/rounding.h"
#include "statistics/median.h"
#include "statistics/sample_window.h"

namespace spc {
namespace {

// The samples that hold `size` rows, each over its first `size` readings: a row without a value
// holds its place, and its sample's median is that of the others.
std::vector<MedianPoint> CompleteSamples(std::span<const CountedReading> readings, int size) {
  std::vector<MedianPoint> points;
  std::vector<double> values;
  for (size_t first = 0; first < readings.size();) {
    size_t end = first;
    while (end < readings.size() && readings[end].sample_no == readings[first].sample_no) ++end;
    // The place count, not the number of readings, decides whether a sample is complete: one of 5
    // places with a value missing counts with its 4 readings. The group holds at least one reading
    // and MedianChartOf has ruled out a size below 1, so the last counted reading exists.
    const size_t counted = std::min(end - first, static_cast<size_t>(size));
    if (readings[first].sample_places >= size) {
      values.clear();
      for (size_t i = first; i < first + counted; ++i) values.push_back(readings[i].value);
      const CountedReading& last = readings[first + counted - 1];
      points.push_back({last.sample_no, Median(values), last.sample_range, last.taken});
    }
    first = end;
  }
  return points;
}

struct Means {
  double median = 0;
  double range = 0;
};

// A sample without its range counts in the mean of the medians alone; R-bar is 0 without a range.
Means MeansOf(std::span<const MedianPoint> points, int precision) {
  Means sums;
  int ranges = 0;
  for (const MedianPoint& point : points) {
    sums.median += point.median;
    if (point.range) {
      sums.range += *point.range;
      ++ranges;
    }
  }
  // MedianChartOf passes at least one point, which keeps this divisor above 0.
  const double count = static_cast<double>(points.size());
  return {RoundTo(sums.median / count, precision),
          ranges > 0 ? RoundTo(sums.range / ranges, precision) : 0};
}

}  // namespace

void ControlLimitsForMedian(double x_median_bar, double r_bar, const MedianLimitRules& rules,
                            MedianLimits& limits) {
  if (rules.inspection != u"N") return;
  const bool enough = rules.window > 0 && rules.usable_samples >= rules.window;
  const LimitPair band =
      Rounded(ControlBand(x_median_bar, rules.constants.a2_median, r_bar), rules.precision);
  if (rules.recalculation == u"Y") {
    // With Y the median limits follow the data even below a full window; the range limits then
    // keep what they had.
    limits.median = band;
    if (!enough) return;
  } else if (rules.recalculation == u"N") {
    if (!enough) {
      limits.median = rules.stored_median;
      return;
    }
    limits.median = band;
  }
  // A recalculation other than Y or N also gets here, window full or not, with its median limits
  // untouched.
  limits.UCLr = RoundTo(rules.constants.d4 * r_bar, rules.precision);
  limits.LCLr = RoundTo(rules.constants.d3 * r_bar, rules.precision);
}

std::optional<MedianChart> MedianChartOf(std::span<const CountedReading> readings, int sample_size,
                                         bool whole_job, const MedianLimitRules& rules,
                                         MedianLimits limits) {
  if (sample_size <= 0) return std::nullopt;
  MedianChart chart{.points = CompleteSamples(readings, sample_size), .limits = limits};
  const int n = static_cast<int>(chart.points.size());
  if (n == 0) return std::nullopt;
  // Where neither rule sets the median limits, they are the stored ones, not an earlier chart's.
  chart.limits.median = rules.stored_median;
  const Means all = MeansOf(chart.points, rules.precision);
  chart.r_bar = all.range;
  const int usable = rules.recalculation == u"N" ? rules.usable_samples : n;
  if (whole_job && rules.window > 0 && usable >= rules.window &&
      (rules.recalculation == u"Y" || rules.recalculation == u"N")) {
    const PositionRange block = rules.recalculation == u"Y"
                                    ? LastCompleteBlock(n, rules.window)
                                    : PositionRange{0, std::min(rules.window, n)};
    const Means window =
        MeansOf(std::span(chart.points).subspan(block.begin, block.size()), rules.precision);
    chart.x_median_bar = window.median;
    // With N the usable samples decide whether the window is full, but the complete ones fill it:
    // window 25, 25 usable and 23 complete take the centre from those 23, and the limits are not
    // recalculated.
    if (n >= rules.window) ControlLimitsForMedian(window.median, window.range, rules, chart.limits);
    return chart;
  }
  chart.x_median_bar = all.median;
  ControlLimitsForMedian(all.median, all.range, rules, chart.limits);
  if (whole_job && (rules.window <= 0 || n < rules.window)) {
    // Takes back the band that Y sets even below a full window; a source that is not a whole job
    // keeps it.
    chart.limits.median = rules.stored_median;
  }
  return chart;
}

}  // namespace spc
