// The remarks, machine events and corrective actions of the plotted points, read once per drawing
// for the samples of the window.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <map>
#include <utility>

#include "shared/job_tables.h"

namespace spc {

enum class RemarkKind { kRemark, kMachineEvent };

struct SampleRange {
  int first = 0;
  int last = -1;
};

class PointRemarks {
 public:
  // Two statements for the samples in `samples`; a third when `by_reading_time`, for charts
  // whose records know a reading only by its date and time (their samples are not known before,
  // so pass every sample). Corrective actions and readings come from the history twins of a
  // history key. Throws when a statement fails.
  static PointRemarks Load(const ParameterKey& key, SampleRange samples, bool by_reading_time);

  QString CorrectiveAction(int sample_no) const;
  // A remark of the reading, or of the whole sample for reading 0. A machine event of reading 0
  // is one of any reading of the sample.
  QString EventRemarks(int sample_no, int reading_no, RemarkKind kind) const;
  // The reading taken at that moment; 0 when there is none.
  int RetrieveReadingNo(QDate date, QTime time) const;
  int RetrieveSampleNo(QDate date, QTime time) const;

 private:
  struct Reading {
    int ReadingSerialNo = 0;
    int SampleNo = 0;
  };

  using Key = std::pair<int, int>;
  std::map<int, QString> corrective_actions_;
  std::map<Key, QString> remarks_;
  std::map<Key, QString> machine_events_;
  std::map<std::pair<QDate, QString>, Reading> readings_;
};

}  // namespace spc
