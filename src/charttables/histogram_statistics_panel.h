// The statistics under a histogram of the chart tables: limits, mean and control limits, the
// extreme readings and both deviations, the sigma bands, the capability indices of the method the
// normality test chose, the shape, the readings out of tolerance and the verdict.
#pragma once

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "engine/histogram_summary.h"

namespace spc {

// A grid of seven rows and six columns from three quarters of the canvas height down, at the
// engine's pixel ratios, zoom and print flag. Draws over what the canvas shows. Throws when a
// pixel ratio is no number or 0.
void ShowDetailHistWeb(ChartEngineState& engine, ChartCanvas& canvas,
                       const HistogramSummary& summary);

}  // namespace spc
