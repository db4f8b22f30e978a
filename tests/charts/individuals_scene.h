// An engine handed an individuals chart, and the readings it is drawn from.
#pragma once

#include <optional>
#include <vector>

#include "engine/chart_engine_state.h"
#include "charts/individuals/individual_records.h"

namespace spc {

// The measurement form's chart of job 1, parameter "P": specification 6 to 16, control limits
// 8 and 14 shown, two decimals, the first tab, 14 points, readings in samples of one.
ChartEngineState OnlineIndividuals();

// The chart form's, at zoom 1 with all rows.
ChartEngineState ChartFormIndividuals(const QString& chart = "XCHT");

// One reading a minute from 08:00 on 2 March 2026, each its own sample, numbered from 1.
IndividualRecords Readings(const std::vector<std::optional<double>>& values);

}  // namespace spc
