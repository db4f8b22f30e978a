#include "charttables/window_statistics.h"

#include <cmath>
#include <vector>

#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "statistics/standard_deviation.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/stats_constants.h"

namespace spc {
namespace {

Sql SampleCount(const ChartFetch& fetch, const Sql& mark) {
  const ParameterKey key = fetch.Key();
  return Sql("select count(SampleNo) from {} where {}{}{}", key.Table(JobTable::kSample),
             key.Condition(), mark, fetch.source.Window(Sql("SampleDate"), Sql("SampleTime")));
}

// The readings of the key joined to their samples, in sample and reading order, that `counted`
// keeps.
Sql JoinedReadings(const ParameterKey& key, const Sql& window, const Sql& counted) {
  return Sql(
      "select JR.Reading from {} JR join {} JS on JS.JobSerialNo = JR.JobSerialNo and"
      " JS.PartParaCode = JR.PartParaCode and JS.SampleNo = JR.SampleNo where {}{} and {}"
      " order by JR.SampleNo, JR.ReadingSerialNo",
      key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"), window,
      counted);
}

// A row stored without a value is no reading.
std::vector<double> ReadReadings(const Sql& statement) {
  std::vector<double> readings;
  ForEachRow(statement, [&](const Row& row) {
    if (const std::optional<double> reading = row[0].OptionalNumber()) readings.push_back(*reading);
  });
  return readings;
}

// The readings of the samples that are not homogenised, in the order they were taken; a windowed
// source judges each reading by its own mark.
std::vector<double> CountedReadings(const ChartFetch& fetch) {
  ParameterKey key = fetch.Key();
  if (!fetch.source.window) return ReadReadings(JoinedReadings(key, {}, NotHomogenised("JS")));
  key.history = key.history || fetch.HistoryChart;
  return ReadReadings(
      JoinedReadings(key, fetch.source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime")),
                     NotHomogenised("JR")));
}

// Over every reading: the first counts as a moving range of 0.
double MeanMovingRange(const std::vector<double>& readings) {
  if (readings.empty()) return 0;
  double sum_of_ranges = 0;
  for (size_t i = 1; i < readings.size(); ++i)
    sum_of_ranges += std::abs(readings[i - 1] - readings[i]);
  return sum_of_ranges / static_cast<double>(readings.size());
}

void RangeLimits(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  statistics.UCLr = RoundTo(statistics.constants.d4 * statistics.RBarValue, precision);
  statistics.LCLr = RoundTo(statistics.constants.d3 * statistics.RBarValue, precision);
}

}  // namespace

bool RecalculationDue(const FetchedParameter& parameter, int counted_samples) {
  return parameter.RepetativeReCalc == u"Y" && parameter.RecalcLimitAfterSamples != 0 &&
         counted_samples % parameter.RecalcLimitAfterSamples == 0;
}

int GetReadingCountCpCpkPpPpk(const TimeWindow& window, const ParameterKey& key) {
  return QueryInt(Sql("select count(JR.Reading) from {} JR where {}{}",
                      key.Table(JobTable::kReading), key.Condition("JR"),
                      TimeWindowCondition(window, Sql("JR.ReadingDate"), Sql("JR.ReadingTime"))));
}

void GetSampleNo(ChartFetch& fetch) {
  fetch.statistics.NoOfSamples = QueryInt(SampleCount(fetch, Sql()));
  // Every sample that the statistics leave out, whatever its mark.
  fetch.statistics.NoOfHomogenizedSamples =
      QueryInt(SampleCount(fetch, Sql(" and not {}", NotHomogenised())));
}

void CalAverages(ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  // A sample without one of its figures counts in neither that figure's sum nor its count.
  const std::optional<Record> sums =
      FirstRow(Sql("select sum(XBar), sum(SampleRange), sum(StdDeviation), count(XBar), "
                   "count(SampleRange), count(StdDeviation) from {} where {} and {}{}",
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised(),
                   fetch.source.Window(Sql("SampleDate"), Sql("SampleTime"))));
  const int counted = statistics.CountedSamples();
  if (sums && counted > 0) {
    const Row& r = *sums;
    statistics.XDoubleBar = AverageOf(r[0].OptionalNumber().value_or(0), r[3].Int());
    statistics.RBarValue = AverageOf(r[1].OptionalNumber().value_or(0), r[4].Int());
    statistics.SBarValue =
        RoundTo(AverageOf(r[2].OptionalNumber().value_or(0), r[5].Int()), precision);
  }
  if (fetch.parameter.FullInspection) return;
  const bool recalculated =
      fetch.parameter.RepetativeReCalc == u"Y" || fetch.parameter.RepetativeReCalc == u"N";
  if (recalculated && (RecalculationDue(fetch.parameter, counted) || fetch.HomogenizationDone)) {
    RangeLimits(fetch);
  }
  statistics.UCLs = RoundTo(statistics.constants.b4 * statistics.SBarValue, precision);
  statistics.LCLs = RoundTo(statistics.constants.b3 * statistics.SBarValue, precision);
}

void CalculateStddeviation(ChartFetch& fetch) {
  const std::vector<double> readings = CountedReadings(fetch);
  if (!readings.empty()) fetch.statistics.OverallStdDev = StandardDeviation(readings);
}

std::optional<double> SigmaOfRanges(const ChartFetch& fetch) {
  const FetchStatistics& statistics = fetch.statistics;
  if (fetch.parameter.SampleSize != 1) {
    return SigmaFromRanges(statistics.RBarValue, statistics.constants.d2);
  }
  return SigmaOfMovingRanges(MeanMovingRange(CountedReadings(fetch)));
}

std::optional<double> SigmaOfMovingRanges(double mr_bar) {
  constexpr int kMovingRangeSpan = 2;  // A moving range spans two readings in turn.
  return SigmaFromRanges(mr_bar, FetchStatsConstants(kMovingRangeSpan).d2);
}

void CalAveragesFor100PercentInspection(ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  const FetchedParameter& parameter = fetch.parameter;
  // The whole history keeps homogenised readings; otherwise they are left out, by the sample's mark
  // over the whole job and by the reading's in a window.
  const bool whole_history = !fetch.source.window && key.history;
  const std::vector<double> readings =
      whole_history ? ReadReadings(Sql("select JR.Reading from {} JR where {} order by JR.SampleNo,"
                                       " JR.ReadingSerialNo",
                                       key.Table(JobTable::kReading), key.Condition("JR")))
                    : CountedReadings(fetch);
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
  const double spread = statistics.constants.e2 * statistics.RBarValue;
  statistics.UCLXBarValue = RoundTo(statistics.XDoubleBar + spread, precision);
  statistics.LCLXBarValue = RoundTo(statistics.XDoubleBar - spread, precision);
}

}  // namespace spc
