#include "charttables/counted_readings.h"

#include "shared/query.h"

namespace spc {

std::vector<CountedReading> CountedReadings(const ChartFetch& fetch) {
  const ParameterKey key = fetch.Key();
  return Query(
      Sql("select JR.SampleNo, JR.Reading, JR.ReadingDate, JR.ReadingTime, JS.SampleRange "
          "from {} JR, {} JS where {} and {} and JR.JobSerialNo = JS.JobSerialNo and "
          "JR.PartParaCode = JS.PartParaCode and JR.SampleNo = JS.SampleNo{} "
          "order by JR.SampleNo, JR.ReadingSerialNo",
          key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"),
          NotHomogenised("JS"), fetch.source.Window(Sql("JR.ReadingDate"), Sql("JR.ReadingTime"))),
      [](const Row& row) {
        return CountedReading{row[0].Int(), row[1].Number(),
                              QDateTime(row[2].Date(), row[3].Time(), Qt::UTC),
                              row[4].OptionalNumber()};
      });
}

}  // namespace spc
