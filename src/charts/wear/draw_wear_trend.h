// The wear trend of one calibration step: each calibration's wear value (green) and its estimate on
// the fitted line (blue), the estimates joined, the step's limits, a scale between them, and the
// date and wear value of every calibration under the plot.
#pragma once

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "engine/wear_trend.h"

namespace spc {

// Where a wear value beyond a limit is drawn: outside the limit by a twentieth of the limit's size,
// but never more than `scale_step` from it.
double WearDisplayValue(double wear, double lower_limit, double upper_limit, double scale_step);

// Fills the engine's hover slot `ChartIndex` with the markers, and sets the upper scale's limits
// and positions.
void DrawWearTrend(ChartEngineState& engine, ChartCanvas& canvas, const WearTrend& trend);

}  // namespace spc
