// The scale of the histogram's bars and the normal curve laid over them.
#pragma once

#include <span>

#include "controlchart/chart_engine_state.h"

namespace spc {

// The largest value but the last, which callers keep as a spare slot. Throws for no values.
float MaxOfArray(std::span<const float> values);

// The 41 points of the normal curve of Mean and StdDev from LowerTol to UpperTol, and their step
// in IncrementValue. The step is added as its text says, as the histogram reads it back. After a
// failure the points computed so far stay.
void CalculateNormalCurve(const ChartLimits& limits, HistogramValues& histogram);

}  // namespace spc
