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
                          key.Condition("js"), CountedMark("js"));
  if (!first) return Sql("select js.SampleNo {}", samples);
  return SelectFirst(*first, Sql("js.SampleNo"), Sql("{} order by js.SampleNo", samples));
}

// The readings of the open sample have no sample row to be counted by.
Sql SamplesOf(const ParameterKey& key, const CountedSamples& samples) {
  Sql counted = Sql("SampleNo in ({})", CountedSampleNos(key, samples.first));
  if (samples.open == OpenSample::kLeftOut || samples.first) return counted;
  return Sql("({} or SampleNo not in (select SampleNo from {} where {}))", counted,
             key.Table(JobTable::kSample), key.Condition());
}

}  // namespace

Sql CountedMark(SqlName alias) { return NotHomogenised(alias); }

std::vector<double> ReadingsThatCount(const ParameterKey& key, const CountedSamples& samples) {
  std::vector<double> readings;
  ForEachRow(
      Sql("select Reading from {} where {} and {} and {} order by SampleNo, ReadingSerialNo",
          key.Table(JobTable::kReading), key.Condition(), CountedMark(), SamplesOf(key, samples)),
      [&](const Row& row) {
        if (const auto reading = row[0].OptionalNumber()) readings.push_back(*reading);
      });
  return readings;
}

SampleSums SumsThatCount(const ParameterKey& key, std::optional<int> first) {
  if (first) return ReadSums(SumsSqlForFirstSamples(key, *first));
  return ReadSampleSums(key, SampleSpan{0, std::numeric_limits<int>::max()});
}

}  // namespace spc
