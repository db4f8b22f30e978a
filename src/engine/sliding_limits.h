// The X-bar limits that the chart form shows over a sliding window of the last samples.
#pragma once

#include "engine/chart_engine_state.h"

namespace spc {

// Sets the sliding X-bar limits of `state.sliding`. Where the limits are fixed once, they are those
// of the stored limits: over the first `window` samples that count, from the exact figures of their
// readings and, under full inspection, about the mean of those readings, with the
// standard-deviation limits UCLs and LCLs; single readings take the limits of individuals and S
// limits of 0; with fewer usable samples than the window, or while the user's setting keeps the
// stored limits, the standard limits stand. Otherwise they come from XDoubleBar and the mean
// standard deviation. Without a usable sample nothing changes.
void CalSlidingControlLimits(ChartEngineState& state);

}  // namespace spc
