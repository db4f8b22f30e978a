#include "charttables/moving_range_transfer.h"

#include "charttables/chart_header.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "XMRHEADER", .has_unit = true};

struct Reading {
  double value = 0;
  QDateTime taken;
};

std::vector<Reading> ReadingsOf(const ChartFetch& fetch) {
  const ParameterKey key =
      fetch.source.Key(fetch.parameter.JobSerialNo, fetch.parameter.PartParaCode);
  return Query(
      Sql("select JR.Reading, JR.ReadingDate, JR.ReadingTime from {} JR, {} JS where {} "
          "and {} and JR.JobSerialNo = JS.JobSerialNo and "
          "JR.PartParaCode = JS.PartParaCode and JR.SampleNo = JS.SampleNo{} "
          "order by JR.SampleNo, JR.ReadingSerialNo",
          key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"),
          NotHomogenised("JS"), fetch.source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"))),
      [](const Row& row) {
        return Reading{row[0].Number(), QDateTime(row[1].Date(), row[2].Time())};
      });
}

// The writer without its error box.
void WriteXmrChart(const ChartFetch& fetch) {
  const std::vector<Reading> readings = ReadingsOf(fetch);
  if (readings.empty()) return;
  std::vector<double> values;
  values.reserve(readings.size());
  for (const Reading& reading : readings) values.push_back(reading.value);
  const MovingRangeChart chart = MovingRangeChartOf(values, MovingRangeRulesOf(fetch));

  std::vector<std::vector<SqlValue>> rows;
  rows.reserve(readings.size());
  for (size_t i = 0; i < readings.size(); ++i) {
    rows.push_back({static_cast<int>(i + 1), fetch.serial, values[i], chart.moving_ranges[i],
                    readings[i].taken, fetch.station});
  }
  InTransaction([&] {
    for (const Sql& statement : InsertRows("XMRDetail",
                                           {"ReadingNo", "ChartSerialNumber", "Xvalue", "MRValue",
                                            "ReadingDateTime", "StationNo"},
                                           rows)) {
      Execute(statement);
    }
    WriteChartHeader(kHeader, fetch,
                     {{"SampleSize", fetch.parameter.SampleSize},
                      {"USLValue", fetch.parameter.USLValue},
                      {"LSLvalue", fetch.parameter.LSLvalue},
                      {"UCLXBar", chart.limits.individuals.upper},
                      {"LCLXBar", chart.limits.individuals.lower},
                      {"UCLmr", chart.limits.moving_range.upper},
                      {"LCLmr", chart.limits.moving_range.lower},
                      {"xbaR", chart.mean},
                      {"MRBar", chart.mr_bar}});
  });
}

}  // namespace

ChartConstants IndividualsConstants() {
  return ReadStatsConstants(1).value_or(FetchStatsConstants(2));
}

MovingRangeRules MovingRangeRulesOf(const ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const FetchStatistics& statistics = fetch.statistics;
  return {.whole_job = !fetch.source.window,
          .sample_size = parameter.SampleSize,
          .window = parameter.RecalcLimitAfterSamples,
          .recalculation = parameter.RepetativeReCalc,
          .samples = statistics.NoOfSamples,
          .homogenised = statistics.NoOfHomogenizedSamples,
          .precision = parameter.Precision,
          .constants = parameter.SampleSize == 1 ? IndividualsConstants() : statistics.constants,
          .stored = {{parameter.UCLXBarValue, parameter.LCLXBarValue},
                     {parameter.UCLr, parameter.LCLr}}};
}

void TransferXMRChartData(const ChartFetch& fetch) {
  Reporting("", [&] { WriteXmrChart(fetch); });
}

}  // namespace spc
