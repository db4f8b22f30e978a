/*
 * Reads a parameter's samples and readings through queries narrowed by its key, and joins the two
 * in memory. Rows for a span of samples take two steps: ReadGridSamples returns them without
 * readings, then ReadSampleReadings spreads one ordered result over them. ReadOpenSample covers
 * the readings that run past the last sample row.
 */
#include "control/grid_data.h"

#include "shared/query.h"

namespace spc {
namespace {

GridReading ReadingOf(const Row& row) {
  return {.SampleNo = row["SampleNo"].Int(),
          .Reading = row["Reading"].OptionalNumber(),
          .ReadingDate = row["ReadingDate"].Date(),
          .ReadingTime = row["ReadingTime"].Time()};
}

// ReadingOf looks the columns up by these names, so the two change together. The order by SampleNo
// is what lets ReadSampleReadings merge in one pass.
Sql ReadingsOf(const ParameterKey& key, const Sql& condition) {
  return Sql(
      "select SampleNo, Reading, ReadingDate, ReadingTime from {} where {} and {} "
      "order by SampleNo, ReadingSerialNo",
      key.Table(JobTable::kReading), key.Condition(), condition);
}

}  // namespace

std::vector<int> ReadGridSampleNos(const ParameterKey& key) {
  return Query(Sql("select SampleNo from {} where {} and {} order by SampleNo",
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
               [](const Row& row) { return row[0].Int(); });
}

std::vector<GridSample> ReadGridSamples(const ParameterKey& key, int first, int last) {
  return Query(Sql("select SampleNo, XBar, SampleRange from {} where {} and SampleNo between {} "
                   "and {} and {} order by SampleNo",
                   key.Table(JobTable::kSample), key.Condition(), first, last, NotHomogenised()),
               [](const Row& row) {
                 return GridSample{.SampleNo = row[0].Int(),
                                   .XBar = row[1].OptionalNumber(),
                                   .SampleRange = row[2].OptionalNumber()};
               });
}

void ReadSampleReadings(const ParameterKey& key, std::vector<GridSample>& samples) {
  if (samples.empty()) return;
  const std::vector<GridReading> readings =
      Query(ReadingsOf(key, Sql("SampleNo between {} and {}", samples.front().SampleNo,
                                samples.back().SampleNo)),
            ReadingOf);
  // Both lists ascend by SampleNo, so the iterator never has to go back. With samples 4 and 6, a
  // reading of sample 5 moves it on to 6, matches nothing and is dropped; a reading of 6 is then
  // appended. Readings already held are kept, so a second call would double them.
  auto sample = samples.begin();
  for (const GridReading& reading : readings) {
    while (sample != samples.end() && sample->SampleNo < reading.SampleNo) ++sample;
    if (sample == samples.end()) break;
    if (sample->SampleNo == reading.SampleNo) sample->readings.push_back(reading);
  }
}

std::vector<GridReading> ReadGridReadings(const ParameterKey& key) {
  return Query(ReadingsOf(key, ReadingNotLeftOut(key)), ReadingOf);
}

std::optional<GridSample> ReadOpenSample(const ParameterKey& key) {
  const std::optional<Record> last_reading =
      FirstRow(Sql("select max(SampleNo) from {} where {} and {}", key.Table(JobTable::kReading),
                   key.Condition(), ReadingNotLeftOut(key)));
  // In SQL, max over no rows still yields one row, holding NULL.
  if (!last_reading || (*last_reading)[0].IsNull()) return std::nullopt;
  const int open = (*last_reading)[0].Int();
  const int last_sample =
      QueryInt(Sql("select max(SampleNo) from {} where {} and {}", key.Table(JobTable::kSample),
                   key.Condition(), NotHomogenised()));
  // With readings up to sample 8 and rows up to 7, sample 8 is open; with rows up to 8, none is.
  if (open <= last_sample) return std::nullopt;
  GridSample sample{.SampleNo = open};
  sample.readings = Query(ReadingsOf(key, Sql("SampleNo = {}", open)), ReadingOf);
  return sample;
}

}  // namespace spc
