/*
 * One column list, the job's key followed by the trend's own values, becomes the CorrectiveAction
 * row, and its audit row is written in the same transaction.
 */
#include "trends/corrective_action_writer.h"

#include "shared/audit.h"
#include "shared/query.h"

namespace spc {

void InsertCorrectiveAction(const CorrectiveActionRow& row) {
  Columns columns = TrendJobKey(row.job, row.station);
  const QString level = QString::number(row.level);
  columns.insert(columns.end(), {{"Levels", level},
                                 {"Trend", row.trend},
                                 {"SampleNo", row.sample_no},
                                 {"SampleDate", row.sample_date},
                                 {"SampleTime", row.sample_time},
                                 {"Manned", row.manned}});
  // Left unset, the column is not named in the insert at all, so the statement does not depend on
  // the table having it.
  if (row.trend_sample_nos) columns.push_back({"TrendSampleNos", *row.trend_sample_nos});
  InTransaction([&] {
    Execute(InsertInto(Sql("CorrectiveAction"), columns));
    InsertAuditLog("CorrectiveAction", Change::kInsert,
                   {row.job.header.WorkOrderNo.trimmed(), QString::number(row.job.JobSerialNo),
                    row.job.PartParaCode.trimmed(), QString::number(row.sample_no),
                    QString::number(row.trend), level});
  });
}

}  // namespace spc
