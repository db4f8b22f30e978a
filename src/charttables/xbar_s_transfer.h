// Writes the X-bar/S chart's tables.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Sets the limits, then adds the header and, in one statement, a detail row per sample that is
// not homogenised, all or nothing.
void TransferXbarSChartData(ChartFetch& fetch);

}  // namespace spc
