// Keeps the moving ranges and the individuals and moving-range limits of a parameter current after
// its readings changed.
#pragma once

#include "statistics/chart_constants.h"
#include "model/parameter_record.h"

namespace spc {

// Sizes the moving ranges to the readings and works out the last one; then, by the parameter's
// recalculation setting, takes the limits over a window of readings, takes the stored limits, or
// keeps them. `constants` are those of the parameter's own sample size. Without a sample size the
// limits stay as they were.
void UpdateValuesForXMR(ParameterRecord& parameter, const ChartConstants& constants);

}  // namespace spc
