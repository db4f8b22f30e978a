// Writes the individuals and moving-range chart's tables.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Appends a detail row per reading of the source's non-homogenised samples, in sample and reading
// order, and the header, all or nothing. Writes nothing without a reading.
void TransferXMRChartData(const ChartFetch& fetch);

}  // namespace spc
