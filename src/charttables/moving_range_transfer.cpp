/*
 * Stores the individuals and moving-range chart of a fetch: a detail row per counted reading and
 * one header. WriteXmrChart gets ranges, centres and limits from MovingRangeChartOf, under the
 * rules gathered by MovingRangeRulesOf, and writes both tables in one transaction. The fetch is
 * only read, so the figures worked out here do not reach its statistics.
 */
#include "charttables/moving_range_transfer.h"

#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "charttables/chart_header.h"
#include "charttables/counted_readings.h"
#include "charttables/moving_range_chart.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "XMRHEADER", .has_unit = true};

// What decides the fetched parameter's limits. With samples of one reading the constants are those
// of individuals charts.
MovingRangeRules MovingRangeRulesOf(const ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const FetchStatistics& statistics = fetch.statistics;
  // The stored limits serve a whole job whose window is unset or not yet filled; a source with a
  // window has its limits worked out over all its readings.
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

// The writer without its error box.
void WriteXmrChart(const ChartFetch& fetch) {
  const std::vector<CountedReading> readings = CountedReadings(fetch);
  // MovingRangeChartOf needs at least one reading, and nothing has been written at this point.
  if (readings.empty()) return;
  std::vector<double> values;
  values.reserve(readings.size());
  for (const CountedReading& reading : readings) values.push_back(reading.value);
  // One range comes back per value, so readings, values and moving ranges share an index below.
  const MovingRangeChart chart = MovingRangeChartOf(values, MovingRangeRulesOf(fetch));

  const std::vector<SqlName> columns = {"ReadingNo", "ChartSerialNumber", "Xvalue",
                                        "MRValue",   "ReadingDateTime",   "StationNo"};
  const std::string station = fetch.station.toStdString();
  // This is a view into station, which has to stay alive until the rows are written.
  const std::string_view station_text = station;
  std::vector<BoundValue> rows;
  rows.reserve(readings.size() * columns.size());
  for (size_t i = 0; i < readings.size(); ++i) {
    // The reading number counts from 1 through the whole chart and does not restart with a sample.
    // The order of the values must match that of columns.
    rows.insert(rows.end(), {i + 1, fetch.serial, values[i], chart.moving_ranges[i],
                             readings[i].taken, station_text});
  }
  InTransaction([&] {
    AppendRows("XMRDetail", columns, rows);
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

void TransferXMRChartData(const ChartFetch& fetch) {
  Reporting("", [&] { WriteXmrChart(fetch); });
}

}  // namespace spc
