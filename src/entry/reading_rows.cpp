/*
 * Writes the database rows of one saved reading, each insert followed by its audit entry. The
 * caller supplies the sample and reading numbers, so it has to take LockParameter first, inside
 * the transaction, and work out the numbers only afterwards. CheckSampleNoExist lets it find out
 * whether a sample already has its corrective action before InsertCorrectiveAction adds one.
 */
#include "entry/reading_rows.h"

#include "shared/audit.h"
#include "shared/global_settings.h"
#include "shared/query.h"

namespace spc {

void LockParameter(const ParameterKey& key) {
  // Assigning SampleSize to itself changes no value, but the database still locks the row as for
  // any update. Without an open transaction the lock would end with this statement, and two
  // stations could arrive at the same reading number.
  Execute(Sql("update {} set SampleSize = SampleSize where {}", key.Table(JobTable::kParameter),
              key.Condition()));
}

bool CheckSampleNoExist(const ParameterKey& key, int sample_no) {
  // Only the presence of a row matters; Trend is selected but its value is not looked at, so an
  // action of another trend or level counts too.
  return FirstRow(Sql("select Trend from {} where {} and SampleNo = {}",
                      key.Table(JobTable::kCorrectiveAction), key.Condition(), sample_no))
      .has_value();
}

void InsertCorrectiveAction(const JobRecord& job, const ParameterKey& key, int sample_no,
                            const QDateTime& at, bool manned) {
  Execute(InsertInto(key.Table(JobTable::kCorrectiveAction),
                     {{"WorkOrderNo", job.WorkOrderNo.trimmed()},
                      {"JobStartDate", job.JobStartDate},
                      {"StationNo", Globals().ComputerName},
                      {"WorkOrderDate", job.WorkOrderDate},
                      {"PartNo", job.PartNo.trimmed()},
                      {"ProcessCode", job.ProcessCode.trimmed()},
                      {"JobSerialNo", key.job},
                      {"BatchNo", job.BatchNo.trimmed()},
                      {"MachineNo", job.MachineNo.trimmed()},
                      {"PartParaCode", key.code.trimmed()},
                      {"JobStartTime", job.JobStartTime.trimmed()},
                      {"Levels", "2"},
                      {"Trend", 0},
                      {"SampleNo", sample_no},
                      {"SampleDate", at.date()},
                      {"SampleTime", at.time()},
                      {"Manned", manned ? "Y" : "N"}}));
  // The last two values repeat the Levels and Trend written above and must change together with
  // them.
  InsertAuditLog("CorrectiveAction", Change::kInsert,
                 {job.WorkOrderNo.trimmed(), QString::number(key.job), key.code.trimmed(),
                  QString::number(sample_no), "2", "0"});
}

void InsertReading(const JobRecord& job, const ParameterKey& key, const ReadingNumbers& numbers,
                   const ReadingRow& row) {
  const GlobalSettings& globals = Globals();
  // ComponentNoo blanks both BatchNo and ShiftCode, whereas QuenbyCommonFile blanks ShiftCode
  // alone. It is a different setting from ComponentNumbering, which is tested below.
  const bool blank_batch = globals.ComponentNoo;
  Columns columns = {{"Reading", row.value},
                     {"SampleNo", numbers.sample_no},
                     {"JobSerialNo", key.job},
                     {"PartParaCode", key.code},
                     {"JobStartDate", job.JobStartDate},
                     {"JobStartTime", job.JobStartTime},
                     {"ReadingSerialNo", numbers.reading_no},
                     {"ReadingDate", row.at.date()},
                     {"ReadingTime", row.at.time()},
                     {"HomogenizationInd", "N"},
                     {"BatchNo", blank_batch ? "" : "0"},
                     {"ShiftCode", blank_batch || globals.QuenbyCommonFile ? "" : "0"},
                     {"Operator", globals.LoggedInUser},
                     {"ReadingMode", row.automatic ? "A" : "M"}};
  // Otherwise the two columns are left out of the insert altogether, and whatever the caller put
  // into component_no and variation is ignored.
  if (globals.ComponentNumbering && !globals.QuenbyCommonFile) {
    columns.push_back({"ComponentNo", row.component_no});
    columns.push_back({"Variation", row.variation});
  }
  Execute(InsertInto(key.Table(JobTable::kReading), columns));
  InsertAuditLog("JobReading", Change::kInsert, key,
                 {QString::number(numbers.sample_no), QString::number(numbers.reading_no)});
}

}  // namespace spc
