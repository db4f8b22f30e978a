// The tables of the histogram: one header with the parameter's specification, capability and the
// days of its readings, and a row per reading.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Writes the chart's header row and a row per reading of the source, as one transaction. When the
// parameter is charted by X-bar and R, and always for an archived job, the readings of homogenised
// samples are left out; within a window, homogenised readings too. A failure is reported and
// writes nothing.
void TransferHistData(ChartFetch& fetch);

}  // namespace spc
