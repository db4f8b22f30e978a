/*
 * Builds the condition that ties a statement to one station's chart, and uses it to look for or
 * delete that chart's rows in a given table.
 */
#include "charttables/chart_target.h"

#include "shared/query.h"

namespace spc {

Sql ChartTarget::Condition() const {
  return Sql("StationNo = {} and ChartSerialNumber = {}", station, serial);
}

bool ChartSerialExists(SqlName table, const ChartTarget& chart) {
  return FirstRow(Sql("select ChartSerialNumber from {} where {}", table, chart.Condition()))
      .has_value();
}

void DeleteChartRows(SqlName table, const ChartTarget& chart) {
  Execute(Sql("delete from {} where {}", table, chart.Condition()));
}

}  // namespace spc
