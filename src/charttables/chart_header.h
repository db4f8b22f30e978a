// The one header row of a chart in the per-chart tables. Every header repeats the texts that name
// the chart's job and parameter; the header writer puts them in, and each chart adds its own.
#pragma once

#include <QString>

#include <optional>

#include "charttables/chart_target.h"
#include "shared/sql.h"

namespace spc {

struct ChartIdentity {
  QString UserCode;  // Who prepared the chart.
  QString PartNo;
  QString WorkOrderNo;
  QString MachineNo;
  QString ProcessCode;
  QString PartParaCode;
  // As the job parameter's row holds them, NULL included.
  std::optional<QString> processdescription;
  std::optional<QString> PartParaDescription;
  std::optional<QString> UOMDescription;
};

// A header table, and which of the identity's columns it has beyond those that all have.
struct HeaderTable {
  SqlName name;
  bool has_user = true;
  bool has_unit = true;
};

// Adds the chart's header row to `table`: the chart's key, its identity, then `values`.
void WriteChartHeader(const HeaderTable& table, const ChartTarget& chart,
                      const ChartIdentity& identity, const Columns& values);

}  // namespace spc
