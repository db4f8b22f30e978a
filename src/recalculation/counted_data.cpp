#include "recalculation/counted_data.h"

#include <limits>

#include "shared/dialect.h"
#include "shared/query.h"
#include "limits/sample_queries.h"

namespace spc {
namespace {

// The numbers of the samples that count, or of the first `first` of them.
Sql CountedSampleNos(const ParameterKey& key, std::optional<int> first) {
  const Sql samples = Sql("from {} js where {} and {}", key.Table(JobTable::kSample),
                          key.Condition("js"), NotHomogenised("js"));
  if (!first) return Sql("select js.SampleNo {}", samples);
  return SelectFirst(*first, Sql("js.SampleNo"), Sql("{} order by js.SampleNo", samples));
}

// The readings of the open sample have no sample row to be counted by.
Sql InCountedSamples(const ParameterKey& key, const CountedSamples& samples) {
  Sql counted = Sql("SampleNo in ({})", CountedSampleNos(key, samples.first));
  if (const std::optional<SampleWindow>& window = samples.window) {
    return Sql("{} and SampleNo > {} and SampleNo <= {}", counted, window->after, window->last);
  }
  if (samples.open == OpenSample::kLeftOut || samples.first) return counted;
  return Sql("({} or SampleNo not in (select SampleNo from {} where {}))", counted,
             key.Table(JobTable::kSample), key.Condition());
}

}  // namespace

Sql CountedReadingRows(const ParameterKey& key, const CountedSamples& samples) {
  return Sql("from {} where {} and {} and {}", key.Table(JobTable::kReading), key.Condition(),
             NotHomogenised(), InCountedSamples(key, samples));
}

std::vector<double> ReadingsThatCount(const ParameterKey& key, const CountedSamples& samples) {
  std::vector<double> readings;
  ForEachRow(
      Sql("select Reading {} order by SampleNo, ReadingSerialNo", CountedReadingRows(key, samples)),
      [&](const Row& row) {
        if (const auto reading = row[0].OptionalNumber()) readings.push_back(*reading);
      });
  return readings;
}

CountedFigures ReadCountedFigures(const ParameterKey& key) {
  CountedFigures counted;
  ForEachSampleReadings(Sql("select SampleNo, Reading {} order by SampleNo, ReadingSerialNo",
                            CountedReadingRows(key, {})),
                        [&](int sample_no, const std::vector<double>& readings) {
                          counted.spread.insert(counted.spread.end(), readings.begin(),
                                                readings.end());
                          counted.samples.push_back(SampleOf(sample_no, readings));
                        });
  return counted;
}

SampleWindow CountedWindow(const ParameterKey& key, const PositionRange& positions) {
  if (positions.size() <= 0) return {};
  // The highest of the first n samples that count; 0 for none.
  const auto last_of_first = [&](int n) {
    if (n <= 0) return 0;
    return QueryInt(Sql("select max(SampleNo) from ({}) first_samples", CountedSampleNos(key, n)));
  };
  return {last_of_first(positions.begin), last_of_first(positions.end)};
}

SampleSums SumsThatCount(const ParameterKey& key, std::optional<int> first) {
  if (first) return ReadFirstSampleSums(key, *first);
  return ReadSampleSums(key, SampleSpan{0, std::numeric_limits<int>::max()});
}

}  // namespace spc
