// The detail rows of a chart drawn as a pair, a value chart over a dispersion chart, as the chart
// steps read and draw them.
#pragma once

#include "platform/database/row.h"
#include "shared/sql.h"
#include "charts/common/chart_records.h"
#include "charttables/station_chart_steps.h"

namespace spc {

// Rows of a chart of samples or readings: number, upper value, lower value, date and time.
ChartRecord PairOf(const Row& row);

ChartRecords ReadPairs(const Sql& statement);

void DrawPair(DriverRun& run, ChartRecords& records);

}  // namespace spc
