/*
 * Reads a parameter's readings and samples in two queries and merges them in memory. The first
 * overload fetches the readings and hands them to the second, which fetches the samples and
 * settles the marks of each reading. Both lists must ascend by sample number, since the merge only
 * moves forward.
 */
#include "recalculation/stored_readings.h"

#include "shared/query.h"

namespace spc {
namespace {

struct SampleRow {
  int SampleNo = 0;
  std::optional<double> SampleRange;
  bool kept = false;
};

}  // namespace

std::vector<int> StoredReadings::SampleNos() const {
  std::vector<int> numbers;
  numbers.reserve(samples.size());
  for (const StoredSample& sample : samples) numbers.push_back(sample.SampleNo);
  return numbers;
}

std::optional<SampleWindow> StoredReadings::LastSamples(int n) const {
  if (n <= 0) return std::nullopt;
  return SlidingWindow(SampleNos(), n);
}

StoredReadings ReadStoredReadings(const ParameterKey& key) {
  std::vector<StoredReading> readings;
  ForEachRow(Sql("select SampleNo, Reading, case when {} then 1 else 0 end from {} where {} "
                 "order by SampleNo, ReadingSerialNo",
                 NotHomogenised(), key.Table(JobTable::kReading), key.Condition()),
             [&](const Row& row) {
               readings.push_back({.SampleNo = row[0].Int(),
                                   .Reading = row[1].OptionalNumber(),
                                   .Kept = row[2].Int() == 1});
             });
  return ReadStoredReadings(key, std::move(readings));
}

StoredReadings ReadStoredReadings(const ParameterKey& key, std::vector<StoredReading> readings) {
  // Both in sample order, so that each reading finds its sample in one pass and no statement
  // joins the two tables row by row.
  const std::vector<SampleRow> sample_rows =
      Query(Sql("select SampleNo, SampleRange, case when {} then 1 else 0 end from {} where {} "
                "order by SampleNo",
                NotHomogenised(), key.Table(JobTable::kSample), key.Condition()),
            [](const Row& row) {
              return SampleRow{row[0].Int(), row[1].OptionalNumber(), row[2].Int() == 1};
            });
  StoredReadings stored{.readings = std::move(readings)};
  // Homogenised rows are left out of the result but stay in sample_rows, where the merge needs
  // them to tell a sample that is not kept from one without a row.
  for (const SampleRow& row : sample_rows) {
    if (row.kept) stored.samples.push_back({row.SampleNo, row.SampleRange});
  }
  auto sample = sample_rows.begin();
  for (StoredReading& reading : stored.readings) {
    while (sample != sample_rows.end() && sample->SampleNo < reading.SampleNo) ++sample;
    // The iterator stays on a match, because the next reading may belong to the same sample.
    const bool has_row = sample != sample_rows.end() && sample->SampleNo == reading.SampleNo;
    reading.InKeptSample = has_row && sample->kept;
    // Only a homogenised sample row clears the mark: there has_row is true and InKeptSample false.
    // Without a row both are false, so they agree and the reading keeps its own mark.
    reading.Kept = reading.Kept && reading.InKeptSample == has_row;
  }
  return stored;
}

}  // namespace spc
