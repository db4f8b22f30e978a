/*
 * Computes the moving ranges of a series of readings, their two centre values and the limits of
 * both charts. MovingRangeChartOf takes the header's centres over all readings; SourceOfLimits
 * then picks stored limits, limits over all readings or limits over a window, whose position
 * LimitReadings finds. Limits that are worked out go through CentresOver and LimitsOf, so they
 * rest on centres already rounded to the precision.
 */
#include "charttables/moving_range_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/rounding.h"

namespace spc {
namespace {

// Reading positions after < p <= last, counted from 1.
struct ReadingSpan {
  int after = 0;
  int last = 0;
};

// None where the rules leave no reading to take the limits over.
std::optional<ReadingSpan> LimitReadings(int count, const MovingRangeRules& rules) {
  const int block = rules.window * rules.sample_size;
  if (rules.sample_size <= 0 || block <= 0) return std::nullopt;
  if (rules.recalculation == u"N") return ReadingSpan{0, std::min(block, count)};
  if (count < block) return std::nullopt;
  // With samples of 5, a window of 4 and 45 readings, the 9 samples are 1 more than two full
  // windows: last is 40, after is 20, and the block is readings 21 to 40.
  const int last = count - (count / rules.sample_size % rules.window) * rules.sample_size;
  const int after = last - block;
  // A start at the first reading counts from before it, so that the block takes it in too.
  return ReadingSpan{after <= 1 ? 0 : after, last};
}

struct Centres {
  double mean = 0;
  double mr_bar = 0;
};

// Both rounded; 0 without readings.
Centres CentresOver(std::span<const double> readings, std::span<const double> ranges,
                    int precision) {
  if (readings.empty()) return {};
  double sum = 0;
  double range_sum = 0;
  for (size_t i = 0; i < readings.size(); ++i) {
    sum += readings[i];
    range_sum += ranges[i];
  }
  // The first reading's range of 0 counts as one of the values.
  const double count = static_cast<double>(readings.size());
  return {RoundTo(sum / count, precision), RoundTo(range_sum / count, precision)};
}

MovingRangeLimits LimitsOf(const Centres& centres, const MovingRangeRules& rules) {
  const MovingRangeLimits limits =
      MovingRangeLimitsOf(centres.mean, centres.mr_bar, rules.constants);
  return {Rounded(limits.individuals, rules.precision),
          Rounded(limits.moving_range, rules.precision)};
}

enum class LimitSource { kStored, kWindow, kAllReadings };

LimitSource SourceOfLimits(const MovingRangeRules& rules) {
  if (!rules.whole_job) return LimitSource::kAllReadings;
  if (rules.window <= 0) return LimitSource::kStored;
  if (rules.recalculation == u"N") {
    // Homogenised samples do not help to fill the first window: 22 samples with 3 homogenised are
    // 19, too few for a window of 20. For Y all 22 would count.
    return rules.samples - rules.homogenised < rules.window ? LimitSource::kStored
                                                            : LimitSource::kWindow;
  }
  if (rules.samples < rules.window) return LimitSource::kStored;
  return rules.recalculation == u"Y" ? LimitSource::kWindow : LimitSource::kAllReadings;
}

}  // namespace

MovingRangeChart MovingRangeChartOf(std::span<const double> readings,
                                    const MovingRangeRules& rules) {
  MovingRangeChart chart;
  chart.moving_ranges.resize(readings.size());
  for (size_t i = 1; i < readings.size(); ++i) {
    // The first element keeps the 0 from resize: readings 10.2, 10.5 and 10.1 give 0, 0.3 and 0.4.
    chart.moving_ranges[i] = std::abs(readings[i - 1] - readings[i]);
  }
  const Centres all = CentresOver(readings, chart.moving_ranges, rules.precision);
  chart.mean = all.mean;
  chart.mr_bar = all.mr_bar;
  switch (SourceOfLimits(rules)) {
    case LimitSource::kStored: chart.limits = rules.stored; break;
    case LimitSource::kWindow:
      if (const auto span = LimitReadings(static_cast<int>(readings.size()), rules)) {
        const size_t length = span->last - span->after;
        // In a block that starts later in the series, the first range still reaches back to the
        // reading before the block.
        chart.limits =
            LimitsOf(CentresOver(readings.subspan(span->after, length),
                                 std::span(chart.moving_ranges).subspan(span->after, length),
                                 rules.precision),
                     rules);
      } else {
        // Reached, for instance, when Y has enough samples but too few readings because
        // homogenised ones are left out: 19 samples of 5 are 95 readings, short of the 100 that a
        // window of 20 needs.
        chart.limits = rules.stored;
      }
      break;
    case LimitSource::kAllReadings: chart.limits = LimitsOf(all, rules); break;
  }
  return chart;
}

}  // namespace spc
