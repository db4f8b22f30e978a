/*
 * Fills a job's header keys by two single-row queries, one on its parameter rows and then one on
 * its job row, overwriting a field only where the column gives something to take.
 */
#include "model/job_header.h"

#include "shared/query.h"

namespace spc {
namespace {

// A copy that another system left NULL or blank keeps the value that the job already holds.
void TakePresent(const Field& column, QString& kept) {
  if (!column.IsMissing()) kept = column.Text();
}

// The test is on the date as read, so a column without a valid date leaves the kept one standing.
void TakePresent(const Field& column, QDate& kept) {
  if (const QDate date = column.Date(); date.isValid()) kept = date;
}

}  // namespace

void LoadJobHeader(int job_serial_no, bool history, JobHeader& header) {
  // No parameter code narrows this query: one row speaks for the whole job, so its parameters must
  // agree on these keys.
  if (const std::optional<Record> row = FirstRow(
          Sql("select WorkOrderNo, PartNo, BatchNo, ProcessCode, MachineNo, WorkOrderDate from {} "
              "where JobSerialNo = {}",
              TableName(JobTable::kParameter, history), job_serial_no))) {
    TakePresent((*row)["WorkOrderNo"], header.WorkOrderNo);
    TakePresent((*row)["PartNo"], header.PartNo);
    TakePresent((*row)["BatchNo"], header.BatchNo);
    TakePresent((*row)["ProcessCode"], header.ProcessCode);
    TakePresent((*row)["WorkOrderDate"], header.WorkOrderDate);
  }
  if (const std::optional<Record> row =
          FirstRow(Sql("select JobStartDate, JobStartTime from {} where JobSerialNo = {}",
                       TableName(JobTable::kJob, history), job_serial_no))) {
    TakePresent((*row)["JobStartDate"], header.JobStartDate);
    TakePresent((*row)["JobStartTime"], header.JobStartTime);
  }
}

}  // namespace spc
