// Writes the X-bar/S chart's tables.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// For the whole job, the limits of both charts: those over the last complete block of the
// recalculation period where the limits are recalculated repeatedly and enough samples count, the
// stored ones otherwise (the S chart then takes the stored range limits). A window keeps the
// fetch's limits.
void XBarSLimitStep(ChartFetch& fetch);

// Sets the limits, then adds the header and, in one statement, a detail row per sample that is
// not homogenised, all or nothing.
void TransferXbarSChartData(ChartFetch& fetch);

}  // namespace spc
