// The readings of a chart's source that count, one set for every page: those of the samples that
// count and of the open sample, which has no sample row yet, each with a value and not
// homogenised itself, taken inside the source's window.
#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

#include "charttables/chart_fetch.h"

namespace spc {

// "from ... where ..." of the readings of `key` that count and pass `condition` (" and ..."),
// unordered. The columns of the reading table are named without an alias.
Sql ChartReadingRows(const ParameterKey& key, const Sql& condition);
// Those inside the window of `source`.
Sql ChartReadingRows(const ParameterKey& key, const ChartSource& source);
// How many of them there are.
int CountChartReadings(const ParameterKey& key, const ChartSource& source);

struct CountedReading {
  int sample_no = 0;
  double value = 0;
  QDateTime taken;                     // As stored: no time zone applies.
  std::optional<double> sample_range;  // As the sample stores it; none in the open sample.
};

// In sample and reading order.
std::vector<CountedReading> CountedReadings(const ChartFetch& fetch);

}  // namespace spc
