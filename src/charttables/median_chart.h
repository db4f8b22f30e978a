// The points, centre line and limits of the median chart of the chart tables.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "statistics/chart_constants.h"
#include "statistics/control_limits.h"
#include "charttables/counted_readings.h"

namespace spc {

struct MedianPoint {
  int sample_no = 0;
  double median = 0;
  std::optional<double> range;  // None where the sample stores none.
  QDateTime taken;              // Of the last reading counted.
};

// What the median limits are computed from, and what they keep when they are not.
struct MedianLimitRules {
  QString inspection;      // "N" sampling; no other inspection has median limits.
  QString recalculation;   // "Y" the last complete block of the window, "N" the first window.
  int window = 0;          // Samples.
  int usable_samples = 0;  // Of the source, homogenised ones left out.
  int precision = 0;
  ChartConstants constants;      // A2 for medians, D3 and D4.
  OptionalLimits stored_median;  // The job parameter's X-bar limits.
};

// None where the limit is not stored and not worked out.
struct MedianLimits {
  OptionalLimits median;
  std::optional<double> UCLr;  // Of the range chart.
  std::optional<double> LCLr;
};

// The median limits of a centre line and mean range; `limits` keeps what the rules do not set.
void ControlLimitsForMedian(double x_median_bar, double r_bar, const MedianLimitRules& rules,
                            MedianLimits& limits);

struct MedianChart {
  std::vector<MedianPoint> points;
  double x_median_bar = 0;
  double r_bar = 0;  // The header's: over all complete samples.
  MedianLimits limits;
};

// `readings` in sample and reading order. A sample counts once it has `sample_size` readings; the
// ones after those are left out. `limits` holds the limits to keep where the rules set none.
// None without a complete sample.
std::optional<MedianChart> MedianChartOf(std::span<const CountedReading> readings, int sample_size,
                                         bool whole_job, const MedianLimitRules& rules,
                                         MedianLimits limits);

}  // namespace spc
