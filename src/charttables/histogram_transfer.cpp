#include "charttables/histogram_transfer.h"

#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"
#include "charttables/counted_readings.h"

namespace spc {
namespace {

constexpr HeaderTable kHistHeader{.name = "HistHeader", .has_user = false};

// The first and last day of the readings, NULL without readings.
Columns ReadingDays(const ChartFetch& fetch) {
  const ChartSource& source = fetch.source;
  const Sql day = StoredDateOf(Sql("ReadingDate"));
  const std::optional<Record> span = FirstRow(
      Sql("select min({}), max({}) from {} where {}{}", day, day, source.Table(JobTable::kReading),
          fetch.Key().Condition(), source.Window(Sql("ReadingDate"), Sql("ReadingTime"))));
  const Record& days = span.value();  // An aggregate gives one row, also over no readings.
  return {{"FromDate", days[0].Date()}, {"ToDate", days[1].Date()}};
}

void WriteHeader(const ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const FetchStatistics& statistics = fetch.statistics;
  Columns columns = {{"USLValue", parameter.USLValue},
                     {"LSLvalue", parameter.LSLvalue},
                     {"NominalValue", parameter.NominalValue},
                     {"OneSideInd", IndicatorOf(parameter.OneSideInd)},
                     {"Cp", statistics.CpValue},
                     {"Cpk", statistics.CpkValue},
                     {"Pp", statistics.PpValue},
                     {"Ppk", statistics.PpkValue},
                     {"StdDeviation", statistics.OverallStdDev}};
  for (const Column& day : ReadingDays(fetch)) columns.push_back(day);
  WriteChartHeader(kHistHeader, fetch, columns);
}

// The readings that the fetch's statistics take, so that every figure of the histogram comes from
// one set.
void CopyReadings(const ChartFetch& fetch) {
  // A server need not keep the order of the rows it is given: each keeps its place.
  Execute(Sql(
      "insert into HistDetail (ChartSerialNumber, Reading, StationNo, SampleNo, ReadingSerialNo)"
      " select {}, Reading, {}, SampleNo, ReadingSerialNo {} order by SampleNo, ReadingSerialNo",
      fetch.serial, fetch.station, ChartReadingRows(fetch.Key(), fetch.source)));
}

}  // namespace

void TransferHistData(ChartFetch& fetch) {
  Reporting("", [&] {
    InTransaction([&] {
      WriteHeader(fetch);
      CopyReadings(fetch);
    });
  });
}

}  // namespace spc
