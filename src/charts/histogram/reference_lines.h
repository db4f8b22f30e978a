// The vertical lines of the histogram and their captions: the -3S and +3S points, the mean, the
// nominal value, the specification limits and the control limits.
#pragma once

#include "charts/common/chart_writer.h"
#include "charts/histogram/histogram_layout.h"

namespace spc {

// A line whose value is missing is left out, with its caption.
void PaintReferenceLines(ChartWriter& writer, const HistogramLayout& layout,
                         const ChartEngineState& engine);

}  // namespace spc
