/*
 * Fills the header and detail tables of a pre-control chart for one parameter. It first reads the
 * parameter's best sample and sidedness, settles the upper limit and the centre, and composes the
 * select for the readings. Then a single transaction writes the header and lets the database copy
 * the readings straight into the detail table.
 */
#include "charttables/pre_control_transfer.h"

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"
#include "charttables/counted_readings.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "PCTHeader"};
// The samples in which the process is set up.
constexpr int kSettingSamples = 5;

struct BestSample {
  std::optional<double> value;
  QString one_sided;
};

BestSample BestSampleOf(const ChartFetch& fetch) {
  const ChartJobKey& job = fetch.job;
  const std::optional<Record> row = FirstRow(
      Sql("select BestSample, OneSidedInd from {} where PartNo = {} and ProcessCode = {} and "
          "PartParaCode = {} and WorkOrderNo = {} and {} = {} and JobSerialNo = {}",
          fetch.source.Table(JobTable::kParameter), job.PartNo, job.ProcessCode,
          fetch.parameter.PartParaCode, job.WorkOrderNo, StoredDateOf(Sql("WorkOrderDate")),
          job.WorkOrderDate, fetch.parameter.JobSerialNo));
  // A missing parameter row ends the transfer here, before the transaction starts, so no header is
  // written for it.
  if (!row) throw Error(ErrorNumber::kNoCurrentRow);
  return {(*row)[0].OptionalNumber(), (*row)[1].Text()};
}

// The readings of the source that count, and for a window also those of the setting samples.
Sql ChartReadings(const ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  Sql chosen = fetch.source.Window(Sql("ReadingDate"), Sql("ReadingTime"));
  // Without a window the whole job is selected anyway, so the count is skipped. With one, at least
  // five numeric readings must exist in the job: four add no setting samples, five add samples 1
  // to 5.
  if (fetch.source.window &&
      QueryInt(Sql("select count(*) from {} where {} and {}", key.Table(JobTable::kReading),
                   key.Condition(), HasNumber("Reading"))) >= kSettingSamples) {
    // The window's condition begins with "and", so "1 = 1" gives it something to follow. The outer
    // brackets confine the "or" to this choice; without them samples 1 to 5 of other parameters
    // would match too.
    chosen = Sql(" and ((1 = 1{}) or SampleNo between 1 and {})", chosen, kSettingSamples);
  }
  // The columns stand in the order of the insert into PCTDetail, which takes them by position:
  // serial number, sample number as ReadingNo, value, time, station.
  return Sql("select {}, SampleNo, Reading, {}, {} {} order by SampleNo, ReadingSerialNo",
             fetch.serial, StoredDateTimeOf(Sql("ReadingDate"), Sql("ReadingTime")), fetch.station,
             ChartReadingRows(key, chosen));
}

void WritePreControlChart(const ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const BestSample best = BestSampleOf(fetch);
  // Pre-control zones lie between two limits: a lower limit alone pairs with the best sample.
  const std::optional<double> upper =
      best.one_sided.toUpper() == u"L" ? best.value : parameter.USLValue;
  // The middle of the two limits: 9.8 and 10.2 give 10.0. If either is absent, the header gets no
  // centre.
  const std::optional<double> centre = upper && parameter.LSLvalue
                                           ? std::optional((*upper + *parameter.LSLvalue) / 2)
                                           : std::nullopt;
  // Only composes the select, apart from the count of setting readings; the readings themselves
  // are fetched by the insert inside the transaction.
  const Sql readings = ChartReadings(fetch);
  InTransaction([&] {
    WriteChartHeader(kHeader, fetch,
                     {{"SampleSize", parameter.SampleSize},
                      {"USLValue", upper},
                      {"LSLvalue", parameter.LSLvalue},
                      {"xbaR", centre},
                      {"OneSideInd", best.one_sided}});
    // A select that finds no reading inserts nothing and is no error, so the header can stand
    // without detail rows.
    Execute(
        Sql("insert into PCTDetail (ChartSerialNumber, ReadingNo, XValue, ReadingDateTime, "
            "StationNo) {}",
            readings));
  });
}

}  // namespace

void TransferPreControlChartData(const ChartFetch& fetch) {
  Reporting("", [&] { WritePreControlChart(fetch); });
}

}  // namespace spc
