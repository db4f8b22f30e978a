// The chart that a transfer writes: its serial number and the station that owns its rows. Every
// per-chart table is keyed by these two, so that stations never see each other's charts.
#pragma once

#include <QString>

#include "shared/sql.h"

namespace spc {

struct ChartTarget {
  int serial = 0;
  QString station;

  // "StationNo = 'S1' and ChartSerialNumber = 3".
  Sql Condition() const;
};

// Whether `table` holds a row of the chart for its station.
bool ChartSerialExists(SqlName table, const ChartTarget& chart);

// Deletes the station's rows of the chart from `table`.
void DeleteChartRows(SqlName table, const ChartTarget& chart);

}  // namespace spc
