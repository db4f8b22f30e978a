// The histogram's classes: the relative-frequency scale left of the axis, one bar per class in
// the colour of its tolerance zone with its count above it, the class boundaries under the axis,
// and the boxes of the readings beyond the limits.
#pragma once

#include <vector>

#include "charts/common/chart_writer.h"
#include "charts/histogram/histogram_layout.h"
#include "charts/histogram/reference_lines.h"

namespace spc {

void PaintFrequencyScale(ChartWriter& writer, const HistogramLayout& layout,
                         const ChartEngineState& engine);

// Sets the canvas's fill style and the engine's zone colours from GraphFillStyle first. The
// counts are written over all the bars: one that would touch one of the `captions` stands inside
// its bar, under the top, and one that would still touch a caption, or the count before it, is
// left out. Class boundaries are thinned out to those that stand a line apart.
void PaintClasses(ChartWriter& writer, const HistogramLayout& layout, ChartEngineState& engine,
                  const std::vector<LineCaption>& captions);

}  // namespace spc
