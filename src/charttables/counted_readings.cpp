#include "charttables/counted_readings.h"

#include "shared/job_tables.h"
#include "shared/query.h"

namespace spc {
namespace {

// The last column and "from ... where ..." of the counted readings. Joined for their ranges, the
// samples are looked up once per reading; otherwise they are listed once, and their readings
// taken sample by sample.
Sql CountedReadingsRest(const ChartFetch& fetch, SampleRanges ranges) {
  const ParameterKey key = fetch.Key();
  const Sql window = fetch.source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"));
  if (ranges == SampleRanges::kLeftOut) {
    return Sql(
        "null from {} JR where {} and JR.SampleNo in (select JS.SampleNo from {} JS where {} and "
        "{}){}",
        key.Table(JobTable::kReading), key.Condition("JR"), key.Table(JobTable::kSample),
        key.Condition("JS"), NotHomogenised("JS"), window);
  }
  return Sql(
      "JS.SampleRange from {} JR, {} JS where {} and {} and JR.JobSerialNo = JS.JobSerialNo and "
      "JR.PartParaCode = JS.PartParaCode and JR.SampleNo = JS.SampleNo{}",
      key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"),
      NotHomogenised("JS"), window);
}

}  // namespace

std::vector<CountedReading> CountedReadings(const ChartFetch& fetch, SampleRanges ranges) {
  return Query(Sql("select JR.SampleNo, JR.Reading, JR.ReadingDate, JR.ReadingTime, {} "
                   "order by JR.SampleNo, JR.ReadingSerialNo",
                   CountedReadingsRest(fetch, ranges)),
               [](const Row& row) {
                 return CountedReading{row[0].Int(), row[1].Number(),
                                       QDateTime(row[2].Date(), row[3].Time(), Qt::UTC),
                                       row[4].OptionalNumber()};
               });
}

}  // namespace spc
