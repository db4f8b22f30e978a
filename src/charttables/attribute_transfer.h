// The tables of the attribute charts: one header per chart and a row per reading, whose value is
// a count of nonconforming units (P and NP charts) or of nonconformities (U and C charts).
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Each writes the chart's header row and a detail row per reading of the source, in sample and
// reading order, as one transaction. Every reading counts, homogenised ones too. P and U charts
// keep each reading's subgroup size, C and NP charts the parameter's in their header. A failure is
// reported and writes nothing.
void FillPChartDetail(ChartFetch& fetch);
void FillUChartDetail(ChartFetch& fetch);
void FillCChartDetail(ChartFetch& fetch);
void FillNPChartDetail(ChartFetch& fetch);

}  // namespace spc
