// Writes the individuals and moving-range chart's tables.
#pragma once

#include "charttables/chart_fetch.h"
#include "charttables/moving_range_chart.h"

namespace spc {

// The constants of individuals charts: those of a sample size of 1, or of 2 where the database has
// none for 1.
ChartConstants IndividualsConstants();

// What decides the fetched parameter's limits. With samples of one reading the constants are those
// of individuals charts.
MovingRangeRules MovingRangeRulesOf(const ChartFetch& fetch);

// Appends a detail row per reading of the source's non-homogenised samples, in sample and reading
// order, and the header, all or nothing. Writes nothing without a reading.
void TransferXMRChartData(const ChartFetch& fetch);

}  // namespace spc
