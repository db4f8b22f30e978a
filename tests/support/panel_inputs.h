// The parameter behind the statistics panels' worked cases.
#pragma once

#include "engine/histogram_summary.h"

namespace spc {

// Limits 8 and 14 on both sides, nominal 11, two decimals, sampled inspection, and the indices
// 0.4, 0.35, 0.43 and 0.38.
HistogramInputs WorkedPanelInputs();

}  // namespace spc
