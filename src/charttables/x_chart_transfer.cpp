#include "charttables/x_chart_transfer.h"

#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "XHeader"};

void WriteXChart(const ChartFetch& fetch) {
  const ChartTarget chart = TargetOf(fetch);
  InTransaction([&] {
    Execute(
        Sql("insert into XDetail (ReadingNo, ChartSerialNumber, XValue, SampleDateTime, "
            "StationNo, BatchNo, RollNo, SampleNo) select {} {}",
            IndividualColumns(fetch), IndividualReadings(fetch, fetch.source)));
    const std::optional<Record> points =
        FirstRow(Sql("select count(*), avg(XValue) from XDetail where {}", chart.Condition()));
    if ((*points)[0].Int() == 0) return;
    WriteXHeader(fetch, (*points)[1].Number());
  });
}

}  // namespace

void WriteXHeader(const ChartFetch& fetch, double mean) {
  const FetchedParameter& parameter = fetch.parameter;
  WriteChartHeader(kHeader, fetch,
                   {{"SampleSize", parameter.SampleSize},
                    {"USLValue", parameter.USLValue},
                    {"LSLvalue", parameter.LSLvalue},
                    {"xbaR", mean},
                    {"LCLXBar", parameter.LCLXBarValue},
                    {"UCLXBar", parameter.UCLXBarValue}});
}

Sql IndividualColumns(const ChartFetch& fetch) {
  return Sql("JR.ReadingSerialNo, {}, JR.Reading, {}, {}, JR.BatchNo, JR.RollNo, JR.SampleNo",
             fetch.serial, StoredDateTimeOf(Sql("JR.ReadingDate"), Sql("JR.ReadingTime")),
             fetch.station);
}

Sql IndividualReadings(const ChartFetch& fetch, const ChartSource& source) {
  const ParameterKey key = source.Key(fetch.parameter.JobSerialNo, fetch.parameter.PartParaCode);
  const Sql reading_window = source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"));
  const bool whole_history_job = source.history && !source.window;
  if (fetch.parameter.FullInspection && !whole_history_job) {
    return Sql("from {} JR where {}{}", key.Table(JobTable::kReading), key.Condition("JR"),
               reading_window);
  }
  // The samples are listed once, rather than each looked up for every reading.
  return Sql(
      "from {} JR where {}{} and JR.SampleNo in (select JS.SampleNo from {} JS where {} and {}{})",
      key.Table(JobTable::kReading), key.Condition("JR"), reading_window,
      key.Table(JobTable::kSample), key.Condition("JS"), NotHomogenised("JS"),
      source.Window(Sql("JS.SampleDate"), Sql("JS.SampleTime")));
}

Sql ReadingMoment() { return DateTimeOf(Sql("JR.ReadingDate"), Sql("JR.ReadingTime")); }

void TransferXChartData(const ChartFetch& fetch) {
  Reporting("", [&] { WriteXChart(fetch); });
}

}  // namespace spc
