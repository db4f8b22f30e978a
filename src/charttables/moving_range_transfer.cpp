#include "charttables/moving_range_transfer.h"

#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/stats_constants.h"

namespace spc {
namespace {

struct Reading {
  double value = 0;
  QDateTime taken;
};

std::vector<Reading> ReadingsOf(const TransferSource& source) {
  const ParameterKey& key = source.key;
  return Query(Sql("select JR.Reading, JR.ReadingDate, JR.ReadingTime from {} JR, {} JS where {} "
                   "and {} and JR.JobSerialNo = JS.JobSerialNo and "
                   "JR.PartParaCode = JS.PartParaCode and JR.SampleNo = JS.SampleNo{} "
                   "order by JR.SampleNo, JR.ReadingSerialNo",
                   key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"),
                   NotHomogenised("JS"), source.Window("JR.ReadingDate", "JR.ReadingTime")),
               [](const Row& row) {
                 return Reading{row[0].Number(), QDateTime(row[1].Date(), row[2].Time())};
               });
}

}  // namespace

ChartConstants IndividualsConstants() {
  return ReadStatsConstants(1).value_or(FetchStatsConstants(2));
}

void TransferXMRChartData(const MovingRangeTransfer& transfer) {
  const std::vector<Reading> readings = ReadingsOf(transfer.source);
  if (readings.empty()) return;
  std::vector<double> values;
  values.reserve(readings.size());
  for (const Reading& reading : readings) values.push_back(reading.value);
  const MovingRangeChart chart = MovingRangeChartOf(values, transfer.rules);

  std::vector<std::vector<SqlValue>> rows;
  rows.reserve(readings.size());
  for (size_t i = 0; i < readings.size(); ++i) {
    rows.push_back({static_cast<int>(i + 1), transfer.chart.chart_serial_no, values[i],
                    chart.moving_ranges[i], readings[i].taken, transfer.chart.station});
  }
  const Columns header = HeaderColumns({{"ChartSerialNumber", transfer.chart.chart_serial_no},
                                        {"SampleSize", transfer.rules.sample_size},
                                        {"USLValue", transfer.USLValue},
                                        {"LSLvalue", transfer.LSLvalue},
                                        {"UCLXBar", chart.limits.individuals.upper},
                                        {"LCLXBar", chart.limits.individuals.lower},
                                        {"UCLmr", chart.limits.moving_range.upper},
                                        {"LCLmr", chart.limits.moving_range.lower},
                                        {"xbaR", chart.mean},
                                        {"MRBar", chart.mr_bar}},
                                       transfer.texts, transfer.chart.station);
  InTransaction([&] {
    for (const Sql& statement : InsertRows("XMRDetail",
                                           {"ReadingNo", "ChartSerialNumber", "Xvalue", "MRValue",
                                            "ReadingDateTime", "StationNo"},
                                           rows)) {
      Execute(statement);
    }
    Execute(InsertInto(Sql("XMRHEADER"), header));
  });
}

}  // namespace spc
