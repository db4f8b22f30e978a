// Writes the corrective-action row of a raised trend, or of a reading accepted beyond its limits,
// with its audit row.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "trends/trend_job.h"

namespace spc {

struct CorrectiveActionRow {
  TrendJob job;
  QString station;
  int level = 0;
  int trend = 0;
  int sample_no = 0;
  QDate sample_date;
  QTime sample_time;
  QString manned;  // "Y" or "N".
  // The samples of a raised run, "13,14,15,"; only rows of the long form have the column.
  std::optional<QString> trend_sample_nos;
};

// One transaction; the audit row follows the insert and never undoes it.
void InsertCorrectiveAction(const CorrectiveActionRow& row);

}  // namespace spc
