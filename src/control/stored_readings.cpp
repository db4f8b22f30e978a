/*
 * Loads a parameter's readings and samples with two queries and works out the window over its last
 * samples. The readings are all kept, with flags that tell whether they count, whereas homogenised
 * samples are left out of the sample list. The window is built from that list, so a homogenised
 * sample takes up no place in it.
 */
#include "control/stored_readings.h"

#include "shared/query.h"

namespace spc {

std::vector<int> StoredReadings::SampleNos() const {
  std::vector<int> numbers;
  numbers.reserve(samples.size());
  for (const StoredSample& sample : samples) numbers.push_back(sample.SampleNo);
  return numbers;
}

// No window at all, for `n` of 0 or less, is how callers ask for every sample.
std::optional<SampleWindow> StoredReadings::LastSamples(int n) const {
  if (n <= 0) return std::nullopt;
  return SlidingWindow(SampleNos(), n);
}

StoredReadings ReadStoredReadings(const ParameterKey& key) {
  StoredReadings stored;
  // The left join keeps readings whose sample has no row; their S.SampleNo is null, so
  // InKeptSample is false for them. Kept looks at the mark of the reading alone, so the two flags
  // can differ.
  ForEachRow(Sql("select R.SampleNo, R.Reading, case when {} then 1 else 0 end, "
                 "case when S.SampleNo is not null and {} then 1 else 0 end "
                 "from {} R left join {} S on S.JobSerialNo = R.JobSerialNo "
                 "and S.PartParaCode = R.PartParaCode and S.SampleNo = R.SampleNo "
                 "where {} order by R.SampleNo, R.ReadingSerialNo",
                 NotHomogenised("R"), NotHomogenised("S"), key.Table(JobTable::kReading),
                 key.Table(JobTable::kSample), key.Condition("R")),
             [&](const Row& row) {
               stored.readings.push_back({.SampleNo = row[0].Int(),
                                          .Reading = row[1].OptionalNumber(),
                                          .Kept = row[2].Int() == 1,
                                          .InKeptSample = row[3].Int() == 1});
             });
  ForEachRow(Sql("select SampleNo, SampleRange from {} where {} and {} order by SampleNo",
                 key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
             [&](const Row& row) {
               stored.samples.push_back({row[0].Int(), row[1].OptionalNumber()});
             });
  return stored;
}

}  // namespace spc
