// The tables of the X-bar/R chart: one header with the chart's limits, centre lines, constants and
// indices, and a row per sample with its mean and range.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Writes the chart's header row and a row per sample of the source that is not homogenised, as one
// transaction. An archived job's chart keeps the station's header that it finds. A failure is
// reported and writes nothing.
void TransferXBarRData(ChartFetch& fetch);

}  // namespace spc
