// The figures panel under a control chart: specification limits, nominal value, centre values,
// the limits of both charts, the two estimates of sigma and the number of readings, on a grid of
// five columns and three rows, for the X-bar/R, X-bar/S, median and X/moving-range charts.
#pragma once

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"

namespace spc {

// Prints the panel at the engine's pixel ratios and decimals, reading the nominal value from the
// job parameter first. Then, for the X-bar/R, X-bar/S and X/moving-range charts, works out the
// centre values, S-bar, S limits and sigma from R-bar anew from the samples of the chart data
// source; the panel keeps the values it printed. Prints nothing for another chart code. Throws
// when a value cannot be read, leaving what it printed so far.
void ShowDetailPanel(ChartEngineState& engine, ChartCanvas& canvas);

}  // namespace spc
