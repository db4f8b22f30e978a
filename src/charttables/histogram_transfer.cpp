#include "charttables/histogram_transfer.h"

#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"

namespace spc {
namespace {

constexpr HeaderTable kHistHeader{.name = "HistHeader", .has_user = false};
constexpr int kXBarRChart = 1;  // The position of the X-bar/R chart in the chart option code.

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

void CopyReadings(const ChartFetch& fetch) {
  const ChartSource& source = fetch.source;
  Sql from = Sql("{} JR", source.Table(JobTable::kReading));
  Sql condition =
      fetch.Key().Condition("JR") + source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"));
  if (fetch.parameter.ChartChosen(kXBarRChart) || source.WholeArchivedJob()) {
    from += Sql(", {} JS", source.Table(JobTable::kSample));
    condition +=
        Sql(" and JS.JobSerialNo = JR.JobSerialNo and JS.PartParaCode = JR.PartParaCode"
            " and JS.SampleNo = JR.SampleNo and {}",
            NotHomogenised("JS"));
    if (source.window) condition += Sql(" and {}", NotHomogenised("JR"));
  }
  Execute(
      Sql("insert into HistDetail (ChartSerialNumber, Reading, StationNo) select {}, JR.Reading, {}"
          " from {} where {} order by JR.SampleNo, JR.ReadingSerialNo",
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
