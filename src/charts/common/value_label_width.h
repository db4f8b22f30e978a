// How wide the value labels under a chart stand, so that a long chart can thin them evenly.
#pragma once

#include "charts/common/chart_records.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_window.h"

namespace spc {

// The width in twips of the widest upper value of the window's records, in the writer's font,
// read across, with room either side. The rows under both charts of a pair thin by it alike.
double ValueLabelWidth(const ChartWriter& writer, const ChartRecords& records,
                       const PointWindow& window, int decimals);

}  // namespace spc
