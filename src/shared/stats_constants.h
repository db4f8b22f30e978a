// The control-chart constants that the quality database holds for each subgroup size.
#pragma once

#include "statistics/chart_constants.h"

namespace spc {

// All 0 for a size without a row, and each NULL or empty column 0.
ChartConstants FetchStatsConstants(int sample_size);

}  // namespace spc
