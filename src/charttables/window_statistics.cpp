#include "charttables/window_statistics.h"

#include <cmath>
#include <vector>

#include "platform/rounding.h"
#include "statistics/control_limits.h"
#include "statistics/standard_deviation.h"
#include "shared/job_tables.h"
#include "shared/query.h"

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

std::vector<double> ReadReadings(const Sql& statement) {
  std::vector<double> readings;
  ForEachRow(statement, [&](const Row& row) { readings.push_back(row[0].Required().Number()); });
  return readings;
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
  ParameterKey key = fetch.Key();
  std::vector<double> readings;
  if (fetch.source.window) {
    key.history = key.history || fetch.HistoryChart;
    readings = ReadReadings(
        JoinedReadings(key, fetch.source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime")),
                       NotHomogenised("JR")));
  } else {
    readings = ReadReadings(JoinedReadings(key, {}, NotHomogenised("JS")));
  }
  if (!readings.empty()) fetch.statistics.OverallStdDev = StandardDeviation(readings);
}

void CalAveragesFor100PercentInspection(ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  const FetchedParameter& parameter = fetch.parameter;
  const Sql window = fetch.source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"));
  // The history tables and every full inspection keep homogenised readings; a sampled parameter
  // leaves them out, by the sample's mark over the whole job and by the reading's in a window.
  const bool whole_history = !fetch.source.window && key.history;
  std::vector<double> readings;
  if (whole_history || parameter.FullInspection) {
    readings =
        ReadReadings(Sql("select JR.Reading from {} JR where {}{} order by JR.SampleNo,"
                         " JR.ReadingSerialNo",
                         key.Table(JobTable::kReading), key.Condition("JR"), window));
  } else if (fetch.source.window) {
    readings = ReadReadings(JoinedReadings(key, window, NotHomogenised("JR")));
  } else {
    readings = ReadReadings(JoinedReadings(key, {}, NotHomogenised("JS")));
  }
  if (readings.empty()) return;
  double sum = 0;
  double sum_of_ranges = 0;
  for (size_t i = 0; i < readings.size(); ++i) {
    sum += readings[i];
    if (i > 0) sum_of_ranges += std::abs(readings[i - 1] - readings[i]);
  }
  // Over every reading: the first counts as a moving range of 0.
  const double count = static_cast<double>(readings.size());
  FetchStatistics& statistics = fetch.statistics;
  const int precision = parameter.Precision;
  statistics.XDoubleBar = RoundTo(sum / count, precision);
  statistics.RBarValue = RoundTo(sum_of_ranges / count, precision);
  statistics.OverallStdDev = RoundTo(StandardDeviation(readings), precision);
  if (!RecalculationDue(parameter, statistics.CountedSamples())) return;
  RangeLimits(fetch);
  const double spread = statistics.constants.e2 * statistics.RBarValue;
  statistics.UCLXBarValue = RoundTo(statistics.XDoubleBar + spread, precision);
  statistics.LCLXBarValue = RoundTo(statistics.XDoubleBar - spread, precision);
}

}  // namespace spc
