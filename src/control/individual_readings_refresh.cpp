#include "control/individual_readings_refresh.h"

#include "platform/error.h"
#include "shared/query.h"

namespace spc {

void UpdateXChartReading(ParameterRecord& parameter, const ParameterKey& key, int sample_no) {
  const ParameterKey trimmed{key.job, key.code.trimmed(), key.history};
  // A row that another system stored without a value is no reading: the last reading of the sample
  // is its last row with one.
  const auto rows = Query(
      Sql("select Reading, ReadingDate, ReadingTime from {} where {} and SampleNo = {} and {} "
          "and Reading is not null order by ReadingSerialNo",
          trimmed.Table(JobTable::kReading), trimmed.Condition(), sample_no, NotHomogenised()),
      [](const Row& row) {
        if (row[1].IsNull() || row[2].IsNull()) {
          throw Error(ErrorNumber::kInvalidUseOfNull);
        }
        return std::tuple(row[0].Number(), row[1].Date(), row[2].Time());
      });
  if (rows.empty()) return;
  if (parameter.Readings.empty()) throw Error(ErrorNumber::kOutOfRange);
  const auto& [reading, date, time] = rows.back();
  parameter.Readings.back() = reading;
  parameter.ReadingDates.back() = date;
  parameter.ReadingTimes.back() = time;
}

}  // namespace spc
