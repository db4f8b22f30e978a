// The control-chart constants of a subgroup size, from the statistical constants table.
#pragma once

#include <optional>

#include "statistics/chart_constants.h"

namespace spc {

// A NULL or empty column reads as 0. None when the size has no row.
std::optional<ChartConstants> ReadChartConstants(int sample_size);

// Replaces `constants` by those of the size, except for a size of 1 or less or one without a row.
void PopulateConstants(int sample_size, ChartConstants& constants);

}  // namespace spc
