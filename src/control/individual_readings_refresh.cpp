#include "control/individual_readings_refresh.h"

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/query.h"

namespace spc {
namespace {

// The loaded place of reading `reading_no` of sample `sample_no`.
size_t PlaceOf(const ParameterRecord& parameter, int sample_no, int reading_no) {
  for (size_t i = parameter.Readings.size(); i-- > 0;) {
    if (parameter.SampleNos[i] == sample_no && parameter.ReadingSerialNos[i] == reading_no) {
      return i;
    }
  }
  throw Error(ErrorNumber::kOutOfRange);
}

}  // namespace

void UpdateXChartReading(ParameterRecord& parameter, const ParameterKey& key, int sample_no) {
  const ParameterKey trimmed{key.job, key.code.trimmed(), key.history};
  // A row that another system stored without a value is no reading: the last reading of the sample
  // is its last row with one.
  const auto rows =
      Query(Sql("select ReadingSerialNo, Reading, ReadingDate, ReadingTime from {} where {} and "
                "SampleNo = {} and {} and {} order by ReadingSerialNo",
                trimmed.Table(JobTable::kReading), trimmed.Condition(), sample_no,
                ReadingNotLeftOut(trimmed), HasNumber("Reading")),
            [](const Row& row) {
              if (row[2].IsNull() || row[3].IsNull()) {
                throw Error(ErrorNumber::kInvalidUseOfNull);
              }
              return std::tuple(row[0].Int(), row[1].Number(), row[2].Date(), row[3].Time());
            });
  if (rows.empty()) return;
  const auto& [reading_no, reading, date, time] = rows.back();
  const size_t place = PlaceOf(parameter, sample_no, reading_no);
  parameter.Readings[place] = reading;
  parameter.ReadingDates[place] = date;
  parameter.ReadingTimes[place] = time;
}

}  // namespace spc
