// The statistics of a histogram of the chart tables: shape, normality, the capability method that
// follows from it, the sigma bands, the classes and the readings out of tolerance.
#pragma once

#include <span>

#include "engine/chart_engine_state.h"
#include "engine/histogram_summary.h"

namespace spc {

// Reads the standard normal table, the chi-square critical values, the company's confidence level
// and non-normality method and d2 once, then works everything out. No readings give an empty
// record with NoOfReadings 0, which the caller treats as a chart without rows.
HistogramSummary HistogramSummaryFor(std::span<const double> readings,
                                     const HistogramInputs& inputs);

// Sets the engine members that the histogram drawer reads and the engine's normality results, and
// keeps the record for the panels.
void HandToDrawer(const HistogramSummary& summary, ChartEngineState& engine);

}  // namespace spc
