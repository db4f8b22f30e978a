// Where each loaded parameter stands: its sample counts, the sample in progress and its last
// reading.
#pragma once

#include <QDate>

#include <vector>

#include "model/job_record.h"

namespace spc {

// The component numbers that the readings of today carry.
struct ComponentCount {
  int ComponentNumber = 0;  // The highest of today; 0 when there is none.
  QDate LastReadingDate;    // Of the job's latest reading, or today when that is older.
};

struct ReadingNumbers {
  int sample_no = 1;
  int reading_no = 1;
  bool operator==(const ReadingNumbers&) const = default;
};

// Whether the sample has its row: then it is closed, whatever the sample size has become since.
bool HasItsRow(const ParameterKey& key, int sample_no);

// Where the next reading goes by the stored readings, homogenised ones too: after the last one, in
// a new sample when its own holds `sample_size` readings or more, or has its row.
ReadingNumbers NextNumbers(const ParameterKey& key, int sample_size);

// The sample and reading number of the parameter's last stored reading, a sample that is full at
// its sample size counting as ending with it; 0 and 0 before the first.
ReadingNumbers LastStoredNumbers(const ParameterRecord& parameter);

// What the reading log tells of the parameter: the highest of its samples that count, and the
// number of its last stored reading within its own sample, as LastStoredNumbers gives it.
ReadingNumbers LoggedNumbers(const ParameterRecord& parameter);

// Sets SampleCount, HomogenizedCount, LastSampleNo, NextSampleNo and LastReadingSerialNo of every
// parameter, the last two where the next saved reading goes, and warns when the first measuring
// cycle of a single-instrument job is incomplete. With the component numbering on and one job
// loaded, it also counts that job's components. Gives the readings that the parameters of all the
// jobs hold: the samples that count, full, and the readings of the sample in progress. A failure
// is reported, and the count stops where it failed.
int GetSampleNo(std::vector<JobRecord>& jobs, bool history, ComponentCount& components);

// Reads the value and variation of the last reading of each sample in progress.
void GetLastReadings(std::vector<JobRecord>& jobs, bool history);

}  // namespace spc
