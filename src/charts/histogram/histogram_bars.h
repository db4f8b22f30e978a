// The histogram's classes: the relative-frequency scale left of the axis, one bar per class in
// the colour of its tolerance zone with its count above it, the class boundaries under the axis,
// and the boxes of the readings beyond the limits.
#pragma once

#include "charts/common/chart_writer.h"
#include "charts/histogram/histogram_layout.h"

namespace spc {

void PaintFrequencyScale(ChartWriter& writer, const HistogramLayout& layout,
                         const ChartEngineState& engine);

// Sets the canvas's fill style and the engine's zone colours from GraphFillStyle first.
void PaintClasses(ChartWriter& writer, const HistogramLayout& layout, ChartEngineState& engine);

}  // namespace spc
