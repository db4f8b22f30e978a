#include "charttables/histogram_transfer.h"

#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"

namespace spc {
namespace {

constexpr HeaderTable kHistHeader{.name = "HistHeader", .has_user = false};

// The first and last day of the readings, NULL without readings.
Columns ReadingDays(const ChartFetch& fetch) {
  const ChartSource& source = fetch.source;
  const std::optional<Record> span =
      FirstRow(Sql("select min(ReadingDate), max(ReadingDate) from {} where {}{}",
                   source.Table(JobTable::kReading), fetch.Key().Condition(),
                   source.Window(Sql("ReadingDate"), Sql("ReadingTime"))));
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
// one set: those of the samples not homogenised, under any inspection. A row without a value is
// no reading.
void CopyReadings(const ChartFetch& fetch) {
  const ChartSource& source = fetch.source;
  const Sql from =
      Sql("{} JR, {} JS", source.Table(JobTable::kReading), source.Table(JobTable::kSample));
  Sql condition =
      fetch.Key().Condition("JR") + source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"));
  condition +=
      Sql(" and JS.JobSerialNo = JR.JobSerialNo and JS.PartParaCode = JR.PartParaCode"
          " and JS.SampleNo = JR.SampleNo and JR.Reading is not null and {}",
          NotHomogenised("JS"));
  if (source.window) condition += Sql(" and {}", NotHomogenised("JR"));
  // A server need not keep the order of the rows it is given: each keeps its place.
  Execute(Sql(
      "insert into HistDetail (ChartSerialNumber, Reading, StationNo, SampleNo, ReadingSerialNo)"
      " select {}, JR.Reading, {}, JR.SampleNo, JR.ReadingSerialNo from {} where {}"
      " order by JR.SampleNo, JR.ReadingSerialNo",
      fetch.serial, fetch.station, from, condition));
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
