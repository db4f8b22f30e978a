// The X-bar limits and the capability indices of a fetched parameter, from the statistics of its
// window.
#pragma once

#include <vector>

#include "controlchart/chart_engine_state.h"
#include "charttables/chart_fetch.h"

namespace spc {

// Recalculated from X-double-bar and R-bar when due or after a homogenisation. Before the first
// recalculation, a parameter that is not recalculated repeatedly takes its initial limits: 75 % of
// the tolerance about nominal, the specification limits or the specified ones.
void ControlLimitsForXbarR(ChartFetch& fetch);

// Cp and Cpk over R-bar / d2 or the overall standard deviation, by the calculation method; a
// median chart centres on its median.
void CalculateCpkValue(ChartFetch& fetch);

// Pp and Ppk over the overall standard deviation.
void CalculatePpkValue(ChartFetch& fetch);

// Takes back the indices recorded for the fetched parameter; the last record of its code wins, and
// without one nothing changes.
void SetParaDetails(ChartFetch& fetch, const std::vector<CapabilityRow>& recorded);

}  // namespace spc
