/*
 * Maps detail rows to chart records by column position and draws one set of records twice, as
 * value chart and as dispersion chart.
 */
#include "charttables/station_pair_rows.h"

#include <QDateTime>

#include "shared/query.h"
#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"

namespace spc {

// Reads columns 0 to 3 only, so a statement may append more. A NULL number becomes 0, while NULL
// values stay missing.
ChartRecord PairOf(const Row& row) {
  const QDateTime taken = row[3].DateTime();
  ChartRecord record;
  record.SampleNo = row[0].OptionalInt().value_or(0);
  record.upper = row[1].OptionalNumber();
  record.lower = row[2].OptionalNumber();
  record.date = taken.date();
  record.time = taken.time();
  // Keeps the stored number when a step renumbers SampleNo by position, as the pre-control chart
  // does.
  record.SampleNo1 = record.SampleNo;
  return record;
}

ChartRecords ReadPairs(const Sql& statement) { return Query(statement, PairOf); }

void DrawPair(DriverRun& run, ChartRecords& records) {
  DrawXBarChartForOnOffLine(run.state, run.canvas, records, kChartForm);
  DrawBarRSMRChartForOnOffLine(run.state, run.canvas, records, kChartForm);
}

}  // namespace spc
