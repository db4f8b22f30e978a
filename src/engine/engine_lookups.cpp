/*
 * Answers small questions of the chart engine from the database, and tests single letters of a
 * rights text. A missing row is an ordinary result that gives an empty text, zeros or a message,
 * while a position or an option that makes no sense throws. GetJobDetailsForChart also writes what
 * it finds into the caller's job and the global settings.
 */
#include "engine/engine_lookups.h"

#include <QApplication>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"

namespace spc {

QString GetSampleOperator(bool history, int job_serial_no, const QString& part_para_code,
                          int sample_no) {
  return QueryText(
      Sql("select Operator from {} where JobSerialNo = {} and PartParaCode = {} and SampleNo = {}",
          TableName(JobTable::kReading, history), job_serial_no, part_para_code, sample_no));
}

int GetBatchNoList(int position, int chart_serial_no, const QString& station) {
  const std::vector<int> batches =
      Query(Sql("select BatchNo from XDetail where ChartSerialNumber = {} and StationNo = {} "
                "order by SampleNo",
                chart_serial_no, station),
            [](const Row& row) { return row[0].Int(); });
  // Comes before the range check, so a chart without rows gives 0 for any position instead of an
  // error.
  if (batches.empty()) return 0;
  if (position < 1 || position > static_cast<int>(batches.size())) {
    throw Error(ErrorNumber::kNoCurrentRow);
  }
  return batches[position - 1];
}

std::array<double, 3> GetMinMaxFromQuery(const Sql& statement) {
  const std::optional<Record> row = FirstRow(statement);
  if (!row) return {};
  return {(*row)[0].Number(), (*row)[1].Number(), 0};
}

void GetJobDetailsForChart(ChartJob& job) {
  const GlobalSettings& settings = Globals();
  if (settings.ChartFormOptionA != settings.ChartFormOptionB) {
    throw Error(ErrorNumber::kDatabase, "No statement to find the job of the chart.");
  }
  const std::optional<Record> row = FirstRow(
      Sql("select * from Job where MachineNo = {} and JobSerialNo = {} and PartNo = {} and "
          "ProcessCode = {} and WorkOrderNo = {}",
          job.MachineNo, settings.JobSerialNo, job.PartNo, job.ProcessCode, job.WorkOrderNo));
  // Qt stacks override cursors, so the loop takes off every one before the message opens;
  // otherwise a busy cursor could stay over it.
  if (!row) {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    ShowMessage({.text = "No Job selected for plotting the Chart"});
    return;
  }
  job.WorkOrderNo = (*row)["WorkOrderNo"].Text();
  job.PartNo = (*row)["PartNo"].Text();
  job.BatchNo = (*row)["BatchNo"].Text();
  job.ProcessCode = (*row)["ProcessCode"].Text();
  job.MachineNo = (*row)["MachineNo"].Text();
  job.WorkOrderDate = (*row)["WorkOrderDate"].Text().trimmed();
  Globals().JobSerialNo = (*row)["JobSerialNo"].Int();
  job.StationNo = settings.DovitNetwork ? settings.NetworkStationName : settings.ComputerName;
}

bool AccessRights(const QString& rights, int position, const QString& wanted) {
  if (position < 1) throw Error(ErrorNumber::kInvalidArgument);
  // Past the end of the rights mid gives an empty text, so a missing position grants nothing
  // unless `wanted` is empty too. With "RFN", position 2 gives "F" and passes whatever is wanted.
  const QString right = rights.mid(position - 1, 1);
  return right == wanted || right == u"F";
}

QString CompanyName() { return QueryText(Sql("select CompanyName from Company")); }

}  // namespace spc
