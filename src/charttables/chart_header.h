// The one header row of a chart in the per-chart tables. Every header repeats the texts that name
// the chart's job and parameter; the header writer puts them in, and each chart adds its own.
#pragma once

#include "shared/sql.h"
#include "charttables/chart_fetch.h"
#include "charttables/chart_target.h"

namespace spc {

// A header table, and which of the naming columns it has beyond those that all have.
struct HeaderTable {
  SqlName name;
  bool has_user = true;
  bool has_unit = true;
};

// The serial number and station of the fetch's rows.
ChartTarget TargetOf(const ChartFetch& fetch);

// Adds the chart's header row to `table`: the chart's key, the texts that name its job and
// parameter, then `values`.
void WriteChartHeader(const HeaderTable& table, const ChartFetch& fetch, const Columns& values);

}  // namespace spc
