// The chart engine's control-chart constants.
#pragma once

#include "statistics/chart_constants.h"

namespace spc {

// Replaces `constants` by those of the size, except for a size of 1 or less or one without a row.
void PopulateConstants(int sample_size, ChartConstants& constants);

}  // namespace spc
