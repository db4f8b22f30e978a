// The tables of the X-bar/R chart: one header with the chart's limits, centre lines, constants and
// indices, and a row per sample with its mean and range.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Writes the chart's header row and a row per sample of the source that is not homogenised, as one
// transaction. An archived job's chart keeps the station's header that it finds. A failure is
// reported and writes nothing.
void TransferXBarRData(ChartFetch& fetch);

// The unit code of the first X-bar/R header whose unit description it finds, whatever its chart
// or station; empty without one. "ANG" switches the thread's charts to degrees, minutes and
// seconds, until the thread ends.
QString GetXBarRUomCode();

}  // namespace spc
