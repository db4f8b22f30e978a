// The normal curve of the readings over the histogram's bars, from the -3S to the +3S point, its
// peak as high as the tallest bar. A one-sided parameter shows the half on the side of its limit.
#pragma once

#include "platform/canvas/chart_canvas.h"
#include "charts/histogram/histogram_layout.h"

namespace spc {

// Computes the curve's points again once the sample is complete or the readings were found
// normal; otherwise draws those kept from before, flat along the base.
void PaintNormalCurve(ChartCanvas& canvas, const HistogramLayout& layout, ChartEngineState& engine);

}  // namespace spc
