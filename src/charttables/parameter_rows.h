// The job-parameter rows of a chart's job, as every chart-data fetch reads them.
#pragma once

#include <vector>

#include "charttables/chart_fetch.h"

namespace spc {

// Every parameter of the job of `job`, joined to its plan by the plan's full key, in the order of
// their codes. From the history tables when `history` is set. Throws for a NULL where the parameter
// has no default: code, type, chart choice, precision, limits, recalculation or sample size.
std::vector<FetchedParameter> ReadParameterRows(const ChartJobKey& job, bool history);

}  // namespace spc
