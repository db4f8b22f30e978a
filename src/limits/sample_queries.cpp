/*
 * Selects the samples and readings of a parameter that count in statistics and reduces them to
 * totals. There are two roads. One sums the figures stored in the sample rows in SQL and ends in
 * ReadSums(). The other passes over the individual readings: SpanReadingRows() supplies ordered
 * rows, ForEachSampleReadings() cuts them into samples and FiguresOfReadings() works out each one.
 * Both leave homogenised samples out through NotHomogenised().
 */
#include "limits/sample_queries.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "statistics/standard_deviation.h"
#include "shared/dialect.h"
#include "shared/inspection.h"
#include "shared/query.h"

namespace spc {

namespace {

Sql CountedSampleRows(const ParameterKey& key) {
  return Sql("from {} where {} and {}", key.Table(JobTable::kSample), key.Condition(),
             NotHomogenised());
}

int SampleNoOf(const Row& row) { return row[0].Int(); }

}  // namespace

std::vector<int> ReadSampleNos(const ParameterKey& key) {
  return Query(Sql("select SampleNo {} order by SampleNo", CountedSampleRows(key)), SampleNoOf);
}

// Sample numbers run on with few gaps, so the last n that count lie among the last n numbers, or a
// few times as many: each try reads four times as many numbers, until it has n or reads them all.
std::vector<int> ReadLastSampleNos(const ParameterKey& key, int n) {
  // Homogenised samples are included here, so this bounds the numbers and not the samples that
  // count. With 100 as the highest and n = 10, the tries read above 90, then above 60, then
  // everything.
  const int highest = QueryInt(
      Sql("select max(SampleNo) from {} where {}", key.Table(JobTable::kSample), key.Condition()));
  // Testing against highest / 4 before multiplying keeps span * 4 from overflowing and makes the
  // last try land on highest, where `all` ends the loop.
  for (int span = n;; span = span > highest / 4 ? highest : span * 4) {
    const bool all = span >= highest;
    std::vector<int> numbers =
        Query(Sql("select SampleNo {}{} order by SampleNo", CountedSampleRows(key),
                  all ? Sql() : Sql(" and SampleNo > {}", highest - span)),
              SampleNoOf);
    if (!all && std::cmp_less(numbers.size(), n)) continue;
    if (std::cmp_greater(numbers.size(), n)) numbers.erase(numbers.begin(), numbers.end() - n);
    return numbers;
  }
}

namespace {

// The three sums and how many samples have each figure, then the samples summed.
SampleSums ReadSums(const Sql& statement) {
  // The statement must give seven columns: three sums, their three counts, then count(*). The four
  // columns of SumsSqlForFirstSamples() do not fit here.
  const auto row = FirstRow(statement);
  if (!row) return {};
  const Row& r = *row;
  return {r[0].Number(), r[1].Number(), r[2].Number(), r[6].Int(),
          FigureCounts{r[3].Int(), r[4].Int(), r[5].Int()}};
}

SampleSums SumsWhere(const ParameterKey& key, const Sql& window) {
  return ReadSums(Sql("select {}, count(*) from {} where {} and {} and {}", SampleFigureTotals(),
                      key.Table(JobTable::kSample), key.Condition(), window, NotHomogenised()));
}

// The first n samples that count.
Sql FirstSamples(const ParameterKey& key, int n) {
  return SelectFirst(n, Sql("js.SampleNo"),
                     Sql("from {} js where {} and {} order by js.SampleNo",
                         key.Table(JobTable::kSample), key.Condition("js"), NotHomogenised("js")));
}

// The limit has to sit in the subquery: on the outer statement it would cut the single row of
// totals, not the samples summed. The parameter's condition is repeated outside because the
// subquery hands over bare sample numbers.
Sql OfFirstSamples(const ParameterKey& key, int n) {
  return Sql("from {} jobsample where {} and {} and jobsample.SampleNo in ({})",
             key.Table(JobTable::kSample), key.Condition("jobsample"), NotHomogenised("jobsample"),
             FirstSamples(key, n));
}

}  // namespace

SampleSums ReadSampleSums(const ParameterKey& key, const SampleSpan& span) {
  return SumsWhere(key, Sql("SampleNo >= {} and SampleNo <= {}", span.first, span.last));
}

namespace {

// The readings of the written samples of a span that are not homogenised, in the order of sample
// and serial number, with `columns` of the reading table JR.
Sql SpanReadingRows(const ParameterKey& key, const SampleSpan& span, const Sql& columns) {
  // The join drops readings whose sample has no row. Cutting the rows into samples and the moving
  // range both rely on the order.
  return Sql(
      "select {} from {} JR, {} JS where {} and JR.JobSerialNo = JS.JobSerialNo and "
      "JR.PartParaCode = JS.PartParaCode and JR.SampleNo = JS.SampleNo and {} and {} and "
      "JR.SampleNo >= {} and JR.SampleNo <= {} order by JR.SampleNo, JR.ReadingSerialNo",
      columns, key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"),
      NotHomogenised("JR"), NotHomogenised("JS"), span.first, span.last);
}

bool InspectedInFull(const ParameterKey& key) {
  const std::optional<Record> row = FirstRow(Sql("select CentPercentInspInd from {} where {}",
                                                 key.Table(JobTable::kParameter), key.Condition()));
  return row && InspectionOf((*row)[0]) == u"Y";
}

}  // namespace

std::vector<double> ReadSpanReadings(const ParameterKey& key, const SampleSpan& span) {
  std::vector<double> readings;
  ForEachRow(SpanReadingRows(key, span, Sql("JR.Reading")), [&](const Row& row) {
    if (const auto reading = row[0].OptionalNumber()) readings.push_back(*reading);
  });
  return readings;
}

// Needs at least one reading, since minmax() has no result for an empty range;
// ForEachSampleReadings() passes on no empty list. Readings 9, 10 and 14 give mean 11 and range 5.
ReadingFigures FiguresOfReadings(const std::vector<double>& readings) {
  const auto [low, high] = std::ranges::minmax(readings);
  const double total = std::accumulate(readings.begin(), readings.end(), 0.0);
  return {total / static_cast<double>(readings.size()), high - low, StandardDeviation(readings)};
}

void ForEachSampleReadings(const Sql& rows,
                           const std::function<void(int, const std::vector<double>&)>& sample) {
  std::vector<double> readings;
  std::optional<int> sample_no;
  const auto close = [&] {
    if (!readings.empty()) sample(*sample_no, readings);
    readings.clear();
  };
  ForEachRow(rows, [&](const Row& row) {
    // On the first row sample_no is still empty and differs from any number; close() then finds no
    // readings and reports nothing. close() must run before sample_no moves on, or the readings
    // would go to the next sample.
    if (row[0].Int() != sample_no) close();
    sample_no = row[0].Int();
    if (const auto reading = row[1].OptionalNumber()) readings.push_back(*reading);
  });
  // No change of number follows the last sample, so it is handed over here.
  close();
}

WindowTotals ReadWindowTotals(const ParameterKey& key, const SampleSpan& span) {
  WindowTotals totals;
  std::vector<double> all;
  ForEachSampleReadings(SpanReadingRows(key, span, Sql("JR.SampleNo, JR.Reading")),
                        [&](int, const std::vector<double>& readings) {
                          const ReadingFigures figures = FiguresOfReadings(readings);
                          totals.sums.Add(figures.mean, figures.range, figures.deviation);
                          all.insert(all.end(), readings.begin(), readings.end());
                        });
  totals.deviation = StandardDeviation(all);
  // Samples {10, 12} and {14} have 12.5 as the mean of their means but 12 as the mean of their
  // readings; full inspection takes the latter. Testing for readings first spares the query and a
  // division by zero.
  if (!all.empty() && InspectedInFull(key)) {
    totals.readings_centre =
        std::accumulate(all.begin(), all.end(), 0.0) / static_cast<double>(all.size());
  }
  totals.moving_range = MeanMovingRange(all);
  return totals;
}

Sql SumsSqlForFirstSamples(const ParameterKey& key, int n) {
  return Sql(
      "select sum(jobsample.XBar), sum(jobsample.SampleRange), sum(jobsample.StdDeviation), "
      "count(*) {}",
      OfFirstSamples(key, n));
}

SampleSums ReadFirstSampleSums(const ParameterKey& key, int n) {
  return ReadSums(Sql("select {}, count(*) {}", SampleFigureTotals(), OfFirstSamples(key, n)));
}

}  // namespace spc
