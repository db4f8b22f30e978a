// The rows that saving a reading writes: the parameter's lock, the reading's numbers, the reading
// and the corrective action for a reading accepted beyond its limits.
#pragma once

#include <QDateTime>
#include <QString>

#include "shared/job_tables.h"
#include "model/job_record.h"
#include "model/sample_numbering.h"

namespace spc {

// Holds the parameter's row until the commit without changing it, so that a second station that
// saves into the same parameter waits here and then numbers its reading after this one.
void LockParameter(const ParameterKey& key);

// Whether the sample has a corrective action already.
bool CheckSampleNoExist(const ParameterKey& key, int sample_no);

// Trend 0 on level 2: a reading accepted beyond its specification limits, with its audit row.
void InsertCorrectiveAction(const JobRecord& job, const ParameterKey& key, int sample_no,
                            const QDateTime& at, bool manned);

struct ReadingRow {
  double value = 0;
  double variation = 0;
  QDateTime at;
  bool automatic = false;
  QString component_no;
};

// The reading with its audit row.
void InsertReading(const JobRecord& job, const ParameterKey& key, const ReadingNumbers& numbers,
                   const ReadingRow& row);

}  // namespace spc
