/*
 * Computes the averages, deviations and control limits of a chart's fetch, partly by SQL totals
 * over the sample rows and partly from the single readings. Most results go into the fetch's
 * statistics, where later steps pick them up: the sample counts decide whether averages are taken
 * and limits are due, and the limits are built from the averages. So GetSampleNo has to come
 * before the averages, and the averages before the sigma and S limits. The functions that return
 * an optional leave the fetch untouched.
 */
#include "charttables/window_statistics.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "statistics/standard_deviation.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/stats_constants.h"
#include "model/counted_samples.h"
#include "recalculation/counted_data.h"
#include "charttables/counted_readings.h"

namespace spc {
namespace {

// The mark is an extra condition that brings its own leading " and ", as the window does, so
// either may be empty and the statement still holds.
Sql SampleCount(const ChartFetch& fetch, const Sql& mark) {
  const ParameterKey key = fetch.Key();
  return Sql("select count(SampleNo) from {} where {}{}{}", key.Table(JobTable::kSample),
             key.Condition(), mark, fetch.source.Window(Sql("SampleDate"), Sql("SampleTime")));
}

// The readings that count, in the order they were taken; a windowed deviation of a history chart
// reads the history tables.
std::vector<double> ValuesThatCount(const ChartFetch& fetch) {
  ParameterKey key = fetch.Key();
  // Can only switch to the history tables, never back: a key that already reads history keeps
  // doing so.
  if (fetch.source.window) key.history = key.history || fetch.HistoryChart;
  std::vector<double> readings;
  // The order is part of the result: moving ranges compare neighbouring readings, so another order
  // would give another mean range.
  ForEachRow(Sql("select Reading {} order by SampleNo, ReadingSerialNo",
                 ChartReadingRows(key, fetch.source)),
             [&](const Row& row) { readings.push_back(row[0].Number()); });
  return readings;
}

// Takes R-bar as it stands in the statistics, so R-bar must be final first. With a d4 of 2.114, an
// R-bar of 0.5 and two decimals, the upper limit is 1.057, rounded to 1.06.
void RangeLimits(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  statistics.UCLr = RoundTo(statistics.constants.d4 * statistics.RBarValue, precision);
  statistics.LCLr = RoundTo(statistics.constants.d3 * statistics.RBarValue, precision);
}

}  // namespace

bool RecalculationDue(const FetchedParameter& parameter, int counted_samples) {
  // The test for 0 also keeps the remainder from dividing by zero. With a period of 5, 25 samples
  // are due and 27 are not, as 2 remain.
  return parameter.RepetativeReCalc == u"Y" && parameter.RecalcLimitAfterSamples != 0 &&
         counted_samples % parameter.RecalcLimitAfterSamples == 0;
}

int GetReadingCountCpCpkPpPpk(const TimeWindow& window, const ParameterKey& key) {
  return CountChartReadings(key, ChartSource{key.history, window});
}

void GetSampleNo(ChartFetch& fetch) {
  fetch.statistics.NoOfSamples = QueryInt(SampleCount(fetch, Sql()));
  // Every sample that the statistics leave out, whatever its mark.
  fetch.statistics.NoOfHomogenizedSamples =
      QueryInt(SampleCount(fetch, Sql(" and not {}", NotHomogenised())));
}

// Works from sums and counts that the database totals over the sample rows. Without counted
// samples the earlier averages stay, and the S limits are then worked out from the S-bar already
// present.
void CalAverages(ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  // A sample without one of its figures counts in neither that figure's sum nor its count.
  const std::optional<Record> sums =
      FirstRow(Sql("select {} from {} where {} and {}{}", SampleFigureTotals(),
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised(),
                   fetch.source.Window(Sql("SampleDate"), Sql("SampleTime"))));
  // Comes from the counts already in the statistics, not from the query above, so they must belong
  // to the same source.
  const int counted = statistics.CountedSamples();
  if (sums && counted > 0) {
    const Row& r = *sums;
    // Columns 0 to 2 are the sums and 3 to 5 their counts, in the order of SampleFigureTotals. A
    // sum over no figures is null in SQL and is read as 0.
    statistics.XDoubleBar = AverageOf(r[0].OptionalNumber().value_or(0), r[3].Int());
    statistics.RBarValue = AverageOf(r[1].OptionalNumber().value_or(0), r[4].Int());
    statistics.SBarValue =
        RoundTo(AverageOf(r[2].OptionalNumber().value_or(0), r[5].Int()), precision);
  }
  // Samples of one reading have no range: their R-bar is the mean moving range of the readings.
  if (fetch.parameter.SampleSize == 1 && counted > 0) {
    statistics.RBarValue = MeanMovingRange(ValuesThatCount(fetch));
  }
  // Full inspection ends here with its averages; the limits below are for sampling only.
  if (fetch.parameter.FullInspection) return;
  const bool recalculated =
      fetch.parameter.RepetativeReCalc == u"Y" || fetch.parameter.RepetativeReCalc == u"N";
  // RecalculationDue demands "Y", so under "N" only a finished homogenization brings new range
  // limits. Under "Y" either reason is enough.
  if (recalculated && (RecalculationDue(fetch.parameter, counted) || fetch.HomogenizationDone)) {
    RangeLimits(fetch);
  }
  // Must follow S-bar, which is already rounded, so the limits are multiples of the rounded
  // figure.
  const LimitPair s_limits = SigmaLimits(fetch);
  statistics.UCLs = s_limits.upper;
  statistics.LCLs = s_limits.lower;
}

namespace {

// The samples that count among those the chart shows, with the exact figures of their readings.
std::vector<CountedSample> ChartedSamples(const ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  const std::vector<int> charted =
      Query(Sql("select SampleNo from {} where {} and {}{} order by SampleNo",
                key.Table(JobTable::kSample), key.Condition(), NotHomogenised(),
                fetch.source.Window(Sql("SampleDate"), Sql("SampleTime"))),
            [](const Row& row) { return row[0].Int(); });
  // Read by key alone, without the window, so the samples outside the chart's period still have to
  // be removed.
  std::vector<CountedSample> samples = ReadCountedFigures(key).samples;
  std::erase_if(samples, [&](const CountedSample& sample) {
    // Binary search needs ascending numbers, which the query's order by provides.
    return !std::ranges::binary_search(charted, sample.sample_no);
  });
  return samples;
}

}  // namespace

std::optional<SampleAverages> ExactAverages(const ChartFetch& fetch) {
  // The range from 0 to the largest int sets no upper bound on the samples, as ChartedSamples has
  // already made the choice.
  return LimitAverages(ChartedSamples(fetch), {0, std::numeric_limits<int>::max()},
                       fetch.parameter.FullInspection);
}

std::optional<LimitPair> IndividualsLimits(const ChartFetch& fetch) {
  std::vector<double> readings;
  // The mean of a sample with one reading is that reading, so the means serve as the individual
  // values.
  for (const CountedSample& sample : ChartedSamples(fetch)) readings.push_back(sample.mean);
  // Also keeps the mean below from dividing by zero.
  if (readings.empty()) return std::nullopt;
  const double mean =
      std::accumulate(readings.begin(), readings.end(), 0.0) / static_cast<double>(readings.size());
  return Rounded(
      MovingRangeLimitsOf(mean, MeanMovingRange(readings), IndividualsConstants()).individuals,
      fetch.parameter.Precision);
}

LimitPair SigmaLimits(const ChartFetch& fetch) {
  const FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  return {RoundTo(statistics.constants.b4 * statistics.SBarValue, precision),
          RoundTo(statistics.constants.b3 * statistics.SBarValue, precision)};
}

LimitPair StoredSigmaLimits(const ChartFetch& fetch) {
  const LimitPair of_s_bar = SigmaLimits(fetch);
  // Each limit falls back on its own: with only an upper limit of 0.8 stored and a computed pair
  // of 0.9 and 0.1, the result is 0.8 and 0.1.
  return {fetch.parameter.UCLs.value_or(of_s_bar.upper),
          fetch.parameter.LCLs.value_or(of_s_bar.lower)};
}

void CalculateStddeviation(ChartFetch& fetch) {
  const std::vector<double> readings = ValuesThatCount(fetch);
  // Without readings the earlier deviation stays in place.
  if (!readings.empty()) fetch.statistics.OverallStdDev = StandardDeviation(readings);
}

std::optional<double> SigmaOfRanges(const ChartFetch& fetch) {
  const FetchStatistics& statistics = fetch.statistics;
  // Larger samples use the R-bar in the statistics, so that must be computed beforehand. Single
  // readings are read afresh instead, which avoids the rounded R-bar that
  // CalAveragesFor100PercentInspection stores.
  if (fetch.parameter.SampleSize != 1) {
    return SigmaFromRanges(statistics.RBarValue, statistics.constants.d2);
  }
  return SigmaOfMovingRanges(MeanMovingRange(ValuesThatCount(fetch)));
}

std::optional<double> SigmaOfMovingRanges(double mr_bar) {
  constexpr int kMovingRangeSpan = 2;  // A moving range spans two readings in turn.
  // The d2 for two readings is about 1.128, so a mean moving range of 0.564 gives a sigma of 0.5.
  // The parameter's own sample size plays no part.
  return SigmaFromRanges(mr_bar, FetchStatsConstants(kMovingRangeSpan).d2);
}

// Works on the single readings and returns early without any, leaving all statistics as they were.
// The averages are stored on every other call, the limits only when a recalculation is due.
void CalAveragesFor100PercentInspection(ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const std::vector<double> readings = ValuesThatCount(fetch);
  if (readings.empty()) return;
  double sum = 0;
  for (const double reading : readings) sum += reading;
  const double count = static_cast<double>(readings.size());
  FetchStatistics& statistics = fetch.statistics;
  const int precision = parameter.Precision;
  statistics.XDoubleBar = RoundTo(sum / count, precision);
  statistics.RBarValue = RoundTo(MeanMovingRange(readings), precision);
  statistics.OverallStdDev = RoundTo(StandardDeviation(readings), precision);
  if (!RecalculationDue(parameter, statistics.CountedSamples())) return;
  RangeLimits(fetch);
  // Uses the rounded R-bar and mean, so the limits agree with the figures stored. With an e2 of
  // 2.66, an R-bar of 0.5 and a mean of 10, the spread is 1.33 and the limits are 11.33 and 8.67.
  const double spread = statistics.constants.e2 * statistics.RBarValue;
  statistics.UCLXBarValue = RoundTo(statistics.XDoubleBar + spread, precision);
  statistics.LCLXBarValue = RoundTo(statistics.XDoubleBar - spread, precision);
}

}  // namespace spc
