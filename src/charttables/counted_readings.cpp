#include "charttables/counted_readings.h"

#include "shared/dialect.h"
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

struct SamplePlaces {
  int sample_no = 0;
  int places = 0;
};

// How many rows each sample holds inside the window of `source`, with a value or without, in
// sample order.
std::vector<SamplePlaces> PlacesOfSamples(const ParameterKey& key, const ChartSource& source) {
  return Query(Sql("select SampleNo, count(*) {}{} group by SampleNo order by SampleNo",
                   CountedReadingRows(key, CountedSamples{.open = OpenSample::kCounted}),
                   source.Window(Sql("ReadingDate"), Sql("ReadingTime"))),
               [](const Row& row) {
                 return SamplePlaces{row[0].Int(), row[1].Int()};
               });
}

// The first of `items`, which go in sample order, from `at` on that belongs to `sample_no`; moves
// `at` up to it.
template <typename Item>
const Item* OfSample(const std::vector<Item>& items, typename std::vector<Item>::const_iterator& at,
                     int sample_no) {
  while (at != items.end() && at->sample_no < sample_no) ++at;
  return at != items.end() && at->sample_no == sample_no ? &*at : nullptr;
}

}  // namespace

Sql ChartReadingRows(const ParameterKey& key, const Sql& condition) {
  return Sql("{} and {}{}", CountedReadingRows(key, CountedSamples{.open = OpenSample::kCounted}),
             HasNumber("Reading"), condition);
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
  // All in sample order: each reading finds its sample's range and places in one pass.
  const std::vector<SampleRange> ranges = SampleRanges(key);
  const std::vector<SamplePlaces> places = PlacesOfSamples(key, fetch.source);
  auto range_at = ranges.begin();
  auto places_at = places.begin();
  for (CountedReading& reading : readings) {
    if (const SampleRange* range = OfSample(ranges, range_at, reading.sample_no)) {
      reading.sample_range = range->range;
    }
    if (const SamplePlaces* held = OfSample(places, places_at, reading.sample_no)) {
      reading.sample_places = held->places;
    }
  }
  return readings;
}

}  // namespace spc
