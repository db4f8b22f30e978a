/*
 * Works out a median chart from the fetch's counted readings and stores it as detail rows and one
 * header. WriteMedianChart computes first, hands the centre line and range limits to the fetch's
 * statistics, has the capability indices worked out, and opens the transaction only when the
 * figures are ready. The order matters, because the header takes its indices from those
 * statistics.
 */
#include "charttables/median_transfer.h"

#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"
#include "charttables/fetch_limits.h"
#include "charttables/median_chart.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "MedianHeader"};

MedianLimitRules RulesOf(const ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  // ControlLimitsForMedian acts on N alone, so full inspection keeps the stored median limits and
  // the range limits the fetch already had.
  return {.inspection = parameter.FullInspection ? "Y" : "N",
          .recalculation = parameter.RepetativeReCalc,
          .window = parameter.RecalcLimitAfterSamples,
          .usable_samples = fetch.statistics.CountedSamples(),
          .precision = parameter.Precision,
          .constants = fetch.statistics.constants,
          .stored_median = {parameter.UCLXBarValue, parameter.LCLXBarValue}};
}

void WriteDetail(const ChartFetch& fetch, const std::vector<MedianPoint>& points) {
  const std::vector<SqlName> columns = {"SampleNo",    "ChartSerialNumber", "MedianValue",
                                        "SampleRange", "SampleDateTime",    "StationNo"};
  const std::string station = fetch.station.toStdString();
  // This is a view into station, which therefore has to outlive the rows.
  const std::string_view station_text = station;
  std::vector<BoundValue> rows;
  rows.reserve(points.size() * columns.size());
  for (const MedianPoint& point : points) {
    // The values follow the order of columns, six for each point; the flat list carries no names,
    // so both lists must change together.
    rows.insert(rows.end(), {point.sample_no, fetch.serial, point.median, point.range, point.taken,
                             station_text});
  }
  AppendRows("MedianDetail", columns, rows);
}

// The writer without its error box.
void WriteMedianChart(ChartFetch& fetch) {
  const std::vector<CountedReading> readings = CountedReadings(fetch);
  FetchStatistics& statistics = fetch.statistics;
  // The empty pair only fills the place, as MedianChartOf puts the stored median limits there
  // itself; the range limits passed in survive where the rules set none. A source without a window
  // is a whole job.
  const std::optional<MedianChart> chart =
      MedianChartOf(readings, fetch.parameter.SampleSize, !fetch.source.window, RulesOf(fetch),
                    {{}, statistics.UCLr, statistics.LCLr});
  // Without a chart the fetch's statistics stay as they were.
  if (!chart) return;
  // These are set outside the transaction, so a failed write undoes the rows but not the fetch's
  // figures.
  statistics.XMedianBar = chart->x_median_bar;
  statistics.UCLr = chart->limits.UCLr;
  statistics.LCLr = chart->limits.LCLr;
  // The indices centre on the median.
  fetch.MedianCentre = chart->x_median_bar;
  // Read here rather than through the reporting look-up, so that a failure ends the transfer.
  statistics.CalculationMethod =
      QueryText(Sql("select CpkCalcFlag from {} where {}", TableName(JobTable::kParameter, false),
                    fetch.Key().Live().Condition()));
  CalculateCpkValue(fetch);
  CalculatePpkValue(fetch);
  const ChartConstants& constants = statistics.constants;
  InTransaction([&] {
    WriteDetail(fetch, chart->points);
    WriteChartHeader(kHeader, fetch,
                     {{"SampleSize", fetch.parameter.SampleSize},
                      {"USLValue", fetch.parameter.USLValue},
                      {"LSLvalue", fetch.parameter.LSLvalue},
                      {"UCLMedian", chart->limits.median.upper},
                      {"LCLMedian", chart->limits.median.lower},
                      {"UCLr", chart->limits.UCLr},
                      {"LCLr", chart->limits.LCLr},
                      {"XMedianBar", chart->x_median_bar},
                      {"RBar", chart->r_bar},
                      {"Cp", statistics.CpValue},
                      {"Cpk", statistics.CpkValue},
                      {"A2", constants.a2_median},
                      {"D3", constants.d3},
                      {"D4", constants.d4},
                      {"Pp", statistics.PpValue},
                      {"Ppk", statistics.PpkValue},
                      {"SD", statistics.OverallStdDev}});
  });
}

}  // namespace

void TransferMedianChartData(ChartFetch& fetch) {
  Reporting("", [&] { WriteMedianChart(fetch); });
}

}  // namespace spc
