/*
 * Condenses one week of readings into a single row of the individuals chart's detail table.
 * WriteWeek has the indices worked out into the fetch's statistics, looks up the week's first
 * reading and reading count, and then writes point and header in one transaction.
 */
#include "charttables/capability_trend_transfer.h"

#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/fetch_limits.h"
#include "charttables/window_statistics.h"
#include "charttables/x_chart_transfer.h"

namespace spc {
namespace {

void WorkOutIndices(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  // The fetch arrives with statistics already in it; clearing them first means that an index which
  // is not worked out below reads 0.
  statistics.CpValue = statistics.CpkValue = statistics.PpValue = statistics.PpkValue = 0;
  statistics.OverallStdDev = statistics.CapabilitySigma = 0;
  CalculateStddeviation(fetch);
  // Read from the live parameter table, even when the week's readings come from the archive.
  statistics.CalculationMethod =
      QueryText(Sql("select CpkCalcFlag from {} where {}", TableName(JobTable::kParameter, false),
                    fetch.Key().Live().Condition()));
  CalculateCpkValue(fetch);
  CalculatePpkValue(fetch);
}

void WriteWeek(ChartFetch& fetch) {
  WorkOutIndices(fetch);
  const int readings = GetReadingCountCpCpkPpPpk(fetch.period, fetch.Key());
  // The earliest reading by its moment lends the point its number, time and sample.
  const std::optional<Record> first =
      FirstRow(SelectFirst(1, IndividualColumns(fetch),
                           Sql("{} order by {}", IndividualReadings(fetch), ReadingMoment())));
  const FetchStatistics& statistics = fetch.statistics;
  InTransaction([&] {
    if (first) {
      const Record& row = *first;
      // The columns are put to other uses here: XValue holds Cp and BatchNo the reading count.
      // Positions 0, 3, 4 and 7 depend on the column order of IndividualColumns.
      Execute(
          InsertInto(Sql("XDetail"), {{"ReadingNo", row[0].Int()},
                                      {"ChartSerialNumber", fetch.serial},
                                      {"XValue", statistics.CpValue},
                                      {"SampleDateTime", QDateTime(row[3].Date(), row[3].Time())},
                                      {"StationNo", fetch.station},
                                      {"CpkValue", statistics.CpkValue},
                                      {"PpValue", statistics.PpValue},
                                      {"PpkValue", statistics.PpkValue},
                                      {"SampleNo", row[7].Int()},
                                      {"BatchNo", readings}}));
    }
    WriteXHeader(fetch, 0);
  });
}

}  // namespace

void TransferCpCpkPpPpkChartData(ChartFetch& fetch) {
  Reporting("", [&] { WriteWeek(fetch); });
}

}  // namespace spc
