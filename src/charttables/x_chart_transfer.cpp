/*
 * Fills the individuals chart by letting the database copy the readings into XDetail, then
 * averaging the copied points for the header. IndividualColumns and IndividualReadings supply the
 * two halves of that copying select. Details come before the header because its mean is read back
 * from them.
 */
#include "charttables/x_chart_transfer.h"

#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"
#include "charttables/counted_readings.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "XHeader"};

void WriteXChart(const ChartFetch& fetch) {
  const ChartTarget chart = TargetOf(fetch);
  InTransaction([&] {
    Execute(
        Sql("insert into XDetail (ReadingNo, ChartSerialNumber, XValue, SampleDateTime, "
            "StationNo, BatchNo, RollNo, SampleNo) select {} {}",
            IndividualColumns(fetch), IndividualReadings(fetch)));
    // An aggregate without grouping returns one row even when nothing matches, so the row is there
    // to dereference.
    const std::optional<Record> points =
        FirstRow(Sql("select count(*), avg(XValue) from XDetail where {}", chart.Condition()));
    // Leaves before the average is read, which is null in SQL when there are no points.
    if ((*points)[0].Int() == 0) return;
    WriteXHeader(fetch, (*points)[1].Number());
  });
}

}  // namespace

// Only the mean is handed in; the control limits are the parameter's stored ones, not limits
// computed from these points.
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
  // The order must match the column list of the insert in WriteXChart, since SQL pairs them by
  // position.
  return Sql("ReadingSerialNo, {}, Reading, {}, {}, BatchNo, RollNo, SampleNo", fetch.serial,
             StoredDateTimeOf(Sql("ReadingDate"), Sql("ReadingTime")), fetch.station);
}

Sql IndividualReadings(const ChartFetch& fetch) {
  return ChartReadingRows(fetch.Key(), fetch.source);
}

Sql ReadingMoment() { return DateTimeOf(Sql("ReadingDate"), Sql("ReadingTime")); }

void TransferXChartData(const ChartFetch& fetch) {
  Reporting("", [&] { WriteXChart(fetch); });
}

}  // namespace spc
