// Writes the median chart's tables.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Appends a detail row per complete sample of the source's non-homogenised samples and the
// header with the median limits and the indices about the median, all or nothing. Writes nothing
// without a complete sample or without a sample size. Leaves the centre line, the limits and the
// indices in the fetch's statistics.
void TransferMedianChartData(ChartFetch& fetch);

}  // namespace spc
