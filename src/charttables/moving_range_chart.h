// The points, centre lines and limits of the individuals and moving-range chart of the chart
// tables.
#pragma once

#include <QString>

#include <span>
#include <vector>

#include "statistics/chart_constants.h"
#include "statistics/control_limits.h"

namespace spc {

// The limits of both charts; none where the job parameter stores none and none is worked out.
struct MovingRangeChartLimits {
  OptionalLimits individuals;
  OptionalLimits moving_range;
  MovingRangeChartLimits() = default;
  MovingRangeChartLimits(OptionalLimits individuals_limits, OptionalLimits moving_range_limits)
      : individuals(individuals_limits), moving_range(moving_range_limits) {}
  MovingRangeChartLimits(const MovingRangeLimits& limits)
      : individuals(limits.individuals), moving_range(limits.moving_range) {}
  bool operator==(const MovingRangeChartLimits&) const = default;
};

// What decides where the limits come from.
struct MovingRangeRules {
  bool whole_job = false;  // The source is the whole live or history job, not a window.
  int sample_size = 0;
  int window = 0;         // Samples over which the limits are recalculated.
  QString recalculation;  // "Y" the last complete block of the window, "N" the first window.
  int samples = 0;        // Of the source, homogenised ones included.
  int homogenised = 0;
  int precision = 0;
  ChartConstants constants;       // E2, D3 and D4 of the sample size.
  MovingRangeChartLimits stored;  // The job parameter's own limits.
};

struct MovingRangeChart {
  std::vector<double> moving_ranges;  // The first is 0.
  // Over all readings, rounded: the header's centre values whatever the limits come from.
  double mean = 0;
  double mr_bar = 0;
  MovingRangeChartLimits limits;
};

// `readings` in sample and reading order; at least one.
MovingRangeChart MovingRangeChartOf(std::span<const double> readings,
                                    const MovingRangeRules& rules);

}  // namespace spc
