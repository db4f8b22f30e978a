// The control-chart constants that the quality database holds for each subgroup size.
#pragma once

#include <optional>

#include "statistics/chart_constants.h"

namespace spc {

// Each NULL or empty column 0; none for a size without a row.
std::optional<ChartConstants> ReadStatsConstants(int sample_size);

// All 0 for a size without a row, and each NULL or empty column 0.
ChartConstants FetchStatsConstants(int sample_size);

// The constants of individuals charts, whose moving ranges span two readings: those of a sample
// size of 1, or of 2 where the database has none for 1.
ChartConstants IndividualsConstants();

}  // namespace spc
