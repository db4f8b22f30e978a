// The readings of a chart's source that count: those of samples that are not homogenised.
#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

#include "charttables/chart_fetch.h"

namespace spc {

struct CountedReading {
  int sample_no = 0;
  double value = 0;
  QDateTime taken;                     // As stored: no time zone applies.
  std::optional<double> sample_range;  // As the sample stores it.
};

// Whether each reading brings its sample's range; without, the readings are read more quickly.
enum class SampleRanges { kLeftOut, kRead };

// In sample and reading order, from the tables and window of the fetch's source.
std::vector<CountedReading> CountedReadings(const ChartFetch& fetch,
                                            SampleRanges ranges = SampleRanges::kRead);

}  // namespace spc
