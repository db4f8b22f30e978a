// Machine events, such as a tool change, that the next reading of each concerned job parameter
// takes up as its remark.
#pragma once

#include <QDateTime>

#include "shared/job_tables.h"

namespace spc {

struct ReadingKey {
  int sample_no = 0;
  int reading_no = 0;
  double value = 0;
  QDateTime at;
};

// Every open event of the machine for the job parameter dated at or before the reading becomes
// the reading's remark, once per event; its detail row closes, and the event closes with its last
// open detail row. Returns how many events were taken up.
int UpdateEventRemarkForMachineEvent(const ParameterKey& key, const QString& machine_no,
                                     const ReadingKey& reading);

}  // namespace spc
