#include "model/sample_numbering.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "model/column_copy.h"

namespace spc {
namespace {

// The highest component number of the job's readings of that day, taken as numbers: the column
// is text, and "12" outranks "9".
std::optional<int> HighestComponent(const Sql& readings, int job_serial_no, QDate day) {
  std::optional<double> highest;
  ForEachRow(Sql("select ComponentNo from {} where JobSerialNo = {} and {} = {}", readings,
                 job_serial_no, StoredDateOf(Sql("ReadingDate")), day),
             [&](const Row& row) {
               const std::optional<double> number = row[0].OptionalNumber();
               if (number && (!highest || *number > *highest)) highest = number;
             });
  if (!highest) return std::nullopt;
  return RoundToWhole(*highest);
}

void ComponentNo(int job_serial_no, bool history, ComponentCount& components) {
  Reporting("ComponentNo()", [&] {
    const Sql readings = TableName(JobTable::kReading, history);
    const std::optional<Record> latest =
        FirstRow(Sql("select max({}) from {} where JobSerialNo = {}",
                     StoredDateOf(Sql("ReadingDate")), readings, job_serial_no));
    const QDate day = latest ? (*latest)[0].Date() : QDate();
    const QDate today = Now().date();
    if (!day.isValid() || day < today) {
      // Component numbers start again each day.
      if (day.isValid()) components.LastReadingDate = today;
      components.ComponentNumber = 0;
      return;
    }
    components.LastReadingDate = day;
    if (const std::optional<int> highest = HighestComponent(readings, job_serial_no, day)) {
      components.ComponentNumber = *highest;
    }
  });
}

void Number(const JobRecord& job, ParameterRecord& parameter, bool history, int& total_readings) {
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode, history};
  // One pass over the samples counts both kinds and finds the last that counts.
  const std::optional<Record> samples =
      FirstRow(Sql("select count(case when {} then 1 end), count(case when {} then 1 end), "
                   "max(case when {} then SampleNo end) from {} where {}",
                   Homogenised(), NotHomogenised(), NotHomogenised(), key.Table(JobTable::kSample),
                   key.Condition()));
  parameter.HomogenizedCount = (*samples)[0].Int();
  parameter.SampleCount = (*samples)[1].Int();
  parameter.LastSampleNo = (*samples)[2].OptionalInt().value_or(0);
  // Numbered as the save numbers, or the first reading saved would find the sample it is told of
  // already full when the newest sample is homogenised or lacks its row.
  const ReadingNumbers next = NextNumbers(key, parameter.SampleSize);
  parameter.NextSampleNo = next.sample_no;
  parameter.LastReadingSerialNo = next.reading_no - 1;
  // The count is kept as it was when it would pass the integer range.
  int stored = 0;
  int total = 0;
  if (__builtin_mul_overflow(parameter.SampleSize, parameter.SampleCount, &stored) ||
      __builtin_add_overflow(total_readings, stored, &total) ||
      __builtin_add_overflow(total, parameter.LastReadingSerialNo, &total)) {
    throw Error(ErrorNumber::kOverflow);
  }
  total_readings = total;
}

void CheckFirstCycle(const JobRecord& job, int total_readings) {
  if (Globals().SkipCycleCheck || job.SingleInstrument != "Y") return;
  if (total_readings > 0 && total_readings < static_cast<int>(job.Parameters.size())) {
    ShowMessage(
        {.text = "Cycle not completed for Job No. " + job.WorkOrderNo, .title = "DazOzazi"});
  }
}

}  // namespace

ReadingNumbers LastStoredNumbers(const ParameterRecord& parameter) {
  if (parameter.LastReadingSerialNo > 0) {
    return {std::max(1, parameter.NextSampleNo), parameter.LastReadingSerialNo};
  }
  if (parameter.NextSampleNo > 1) return {parameter.NextSampleNo - 1, parameter.SampleSize};
  return {0, 0};
}

ReadingNumbers LoggedNumbers(const ParameterRecord& parameter) {
  return {parameter.LastSampleNo, LastStoredNumbers(parameter).reading_no};
}

bool HasItsRow(const ParameterKey& key, int sample_no) {
  return FirstRow(Sql("select SampleNo from {} where {} and SampleNo = {}",
                      key.Table(JobTable::kSample), key.Condition(), sample_no))
      .has_value();
}

ReadingNumbers NextNumbers(const ParameterKey& key, int sample_size) {
  const int last_sample = QueryInt(
      Sql("select max(SampleNo) from {} where {}", key.Table(JobTable::kReading), key.Condition()));
  if (last_sample == 0) return {};
  const int last_reading =
      QueryInt(Sql("select max(ReadingSerialNo) from {} where {} and SampleNo = {}",
                   key.Table(JobTable::kReading), key.Condition(), last_sample));
  if (last_reading >= sample_size || HasItsRow(key, last_sample)) return {last_sample + 1, 1};
  return {last_sample, last_reading + 1};
}

int GetSampleNo(std::vector<JobRecord>& jobs, bool history, ComponentCount& components) {
  // Not reset between jobs: a later job's cycle check counts the readings of those before it.
  int total_readings = 0;
  Reporting("GetSampleNo()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        Number(job, parameter, history, total_readings);
      }
      if (Globals().ComponentNumbering && jobs.size() == 1)
        ComponentNo(job.JobSerialNo, history, components);
      CheckFirstCycle(job, total_readings);
    }
  });
  return total_readings;
}

void GetLastReadings(std::vector<JobRecord>& jobs, bool history) {
  Reporting("GetLastReadings()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        const ParameterKey key{job.JobSerialNo, parameter.PartParaCode, history};
        // The last row of the sample with a value: a row stored without one is no reading.
        const Sql readings = key.Table(JobTable::kReading);
        const std::optional<Record> last = FirstRow(
            Sql("select Reading, Variation from {} where {} and SampleNo = {} and "
                "ReadingSerialNo = (select max(ReadingSerialNo) from {} where {} and SampleNo = {} "
                "and ReadingSerialNo <= {} and {})",
                readings, key.Condition(), parameter.NextSampleNo, readings, key.Condition(),
                parameter.NextSampleNo, parameter.LastReadingSerialNo, HasNumber("Reading")));
        if (!last) continue;
        CopyColumn((*last)[0], parameter.LastReading);
        CopyColumn((*last)[1], parameter.LastVariation);
      }
    }
  });
}

}  // namespace spc
