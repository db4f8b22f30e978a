// The statistics beside the X-bar/R chart and the histogram of the combined view: specification,
// control chart, normality test, sigma distribution and capability, in two columns of the right
// quarter of the canvas.
#pragma once

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "engine/histogram_summary.h"

namespace spc {

// Draws over what the canvas shows, at the engine's pixel ratios, zoom and print flag; the
// control limits are those of the engine's two scales. Throws when a pixel ratio is no number or
// 0, or the zoom is 0.
void ShowCombDetail(ChartEngineState& engine, ChartCanvas& canvas, const HistogramSummary& summary);

}  // namespace spc
