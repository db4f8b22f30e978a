/*
 * Writes through the production InsertCorrectiveAction, so test rows take the same form as real
 * ones, and for a history job then moves them to the history table.
 */
#include "corrective_action_rows.h"

#include "shared/query.h"

namespace spc {

TrendJob TrendJobOf(const JobFixture& job) { return {job.header(), job.key().job, job.key().code}; }

void WriteCorrectiveAction(const JobFixture& job, int sample_no, int trend, const QDateTime& at) {
  InsertCorrectiveAction({.job = TrendJobOf(job),
                          .station = "STATION1",
                          .level = 1,
                          .trend = trend,
                          .sample_no = sample_no,
                          .sample_date = at.date(),
                          .sample_time = at.time(),
                          .manned = "N"});
  // The move takes whatever CorrectiveAction holds, not just the new row, and needs both tables to
  // have the same columns in the same order.
  if (job.key().history) {
    Execute(Sql("insert into HistCorrectiveAction select * from CorrectiveAction"));
    Execute(Sql("delete from CorrectiveAction"));
  }
}

}  // namespace spc
