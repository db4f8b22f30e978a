// The Pareto chart of a parameter's root causes: a bar per cause with its count of corrective
// actions, largest first, and each bar's share and running share of all of them.
#pragma once

#include <QString>

#include "charttables/chart_fetch.h"

namespace spc {

// Writes the chart's header, unless the station has one, and its bars in place of earlier ones,
// as one transaction. The corrective actions are those of the whole job, live or history. Without
// a root cause there are no bars, the station's index entry of the chart is deleted, and
// ChartDataFound is cleared. A failure is reported and writes nothing.
void FillParetoDetail(ChartFetch& fetch);

// The description of a root cause; empty when it has none.
QString RootCauseDescription(const QString& root_cause_code);

}  // namespace spc
