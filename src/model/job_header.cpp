#include "model/job_header.h"

#include "shared/query.h"

namespace spc {

void LoadJobHeader(int job_serial_no, bool history, JobHeader& header) {
  if (const std::optional<Record> row = FirstRow(
          Sql("select WorkOrderNo, PartNo, BatchNo, ProcessCode, MachineNo, WorkOrderDate from {} "
              "where JobSerialNo = {}",
              TableName(JobTable::kParameter, history), job_serial_no))) {
    header.WorkOrderNo = (*row)["WorkOrderNo"].Text();
    header.PartNo = (*row)["PartNo"].Text();
    header.BatchNo = (*row)["BatchNo"].Text();
    header.ProcessCode = (*row)["ProcessCode"].Text();
    header.WorkOrderDate = (*row)["WorkOrderDate"].Date();
  }
  if (const std::optional<Record> row =
          FirstRow(Sql("select JobStartDate, JobStartTime from {} where JobSerialNo = {}",
                       TableName(JobTable::kJob, history), job_serial_no))) {
    header.JobStartDate = (*row)["JobStartDate"].Date();
    header.JobStartTime = (*row)["JobStartTime"].Text();
  }
}

}  // namespace spc
