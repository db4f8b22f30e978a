// The Pareto chart of a parameter's root causes: a bar per cause with its count of corrective
// actions, largest first, and each bar's share and running share of all of them.
#pragma once

#include <QString>

#include "charttables/chart_header.h"
#include "controlchart/chart_engine_state.h"
#include "shared/job_tables.h"

namespace spc {

// Writes the chart's header, unless the station has one, and its bars in place of earlier ones,
// as one transaction. The corrective actions are those of `actions`, live or history. Without a
// root cause there are no bars, the station's index entry of the chart is deleted, and the result
// is false. A failure is reported and writes nothing.
bool FillParetoDetail(const ChartTarget& chart, const ChartIdentity& identity,
                      const ParameterKey& actions, const ReportWindow& window);

// The description of a root cause; empty when it has none, or after a reported failure.
QString GetRootCause(const QString& root_cause_code);

}  // namespace spc
