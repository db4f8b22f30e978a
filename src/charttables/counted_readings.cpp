/*
 * Builds the one filter that both the count and the list of chart readings use, so the two agree
 * for the same key and source. CountedReadings then runs a second query for the stored sample
 * ranges and merges them into the readings. The merge relies on both queries being sorted by
 * sample number.
 */
#include "charttables/counted_readings.h"

#include "shared/job_tables.h"
#include "shared/query.h"
#include "recalculation/counted_data.h"

namespace spc {
namespace {

struct SampleRange {
  int sample_no = 0;
  std::optional<double> range;
};

// The ranges of the samples that count, in sample order.
std::vector<SampleRange> SampleRanges(const ParameterKey& key) {
  return Query(Sql("select SampleNo, SampleRange from {} where {} and {} order by SampleNo",
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
               [](const Row& row) {
                 return SampleRange{row[0].Int(), row[1].OptionalNumber()};
               });
}

}  // namespace

Sql ChartReadingRows(const ParameterKey& key, const Sql& condition) {
  // The condition is pasted straight after the null test, so it has to be empty or bring its own
  // leading "and".
  return Sql("{} and Reading is not null{}",
             CountedReadingRows(key, CountedSamples{.open = OpenSample::kCounted}), condition);
}

Sql ChartReadingRows(const ParameterKey& key, const ChartSource& source) {
  return ChartReadingRows(key, source.Window(Sql("ReadingDate"), Sql("ReadingTime")));
}

int CountChartReadings(const ParameterKey& key, const ChartSource& source) {
  return QueryInt(Sql("select count(*) {}", ChartReadingRows(key, source)));
}

std::vector<CountedReading> CountedReadings(const ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  std::vector<CountedReading> readings =
      Query(Sql("select SampleNo, Reading, ReadingDate, ReadingTime {} "
                "order by SampleNo, ReadingSerialNo",
                ChartReadingRows(key, fetch.source)),
            [](const Row& row) {
              return CountedReading{.sample_no = row[0].Int(),
                                    .value = row[1].Number(),
                                    .taken = QDateTime(row[2].Date(), row[3].Time(), Qt::UTC)};
            });
  // Both in sample order: each reading finds its sample's range in one pass.
  const std::vector<SampleRange> ranges = SampleRanges(key);
  auto sample = ranges.begin();
  // The range position only moves forward. With ranges for samples 1 and 3, a reading of sample 2
  // moves it on to 3 and gets no range, and a following reading of sample 3 still finds its own.
  for (CountedReading& reading : readings) {
    while (sample != ranges.end() && sample->sample_no < reading.sample_no) ++sample;
    if (sample != ranges.end() && sample->sample_no == reading.sample_no) {
      reading.sample_range = sample->range;
    }
  }
  return readings;
}

}  // namespace spc
