/*
 * Writes a row to AuditLog for a change and, after an update or delete in JobSample, copies the
 * parameter's limits and indices to that sample's details row. Both steps run in one callback
 * handed to AfterCommit, so the limits are read as they stand when it runs, not when the change
 * was recorded.
 */
#include "shared/audit.h"

#include <array>

#include "platform/date_text.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

constexpr std::array<SqlName, 5> kFurtherCodeColumns = {"Code2", "Code3", "Code4", "Code5",
                                                        "Code6"};

// The same names select from JobParameter and update JobParameterDetails, so each must be a column
// of both tables.
constexpr std::array<SqlName, 14> kSnapshotNumbers = {
    "LCLXBar", "UCLXBar", "LCLR", "UCLR",   "Cp",      "Cpk",    "pp",
    "Ppk",     "LCLS",    "UCLS", "LastCp", "LastCpk", "LastPp", "LastPpk"};

// A server that will not tell the time costs the stamp, not the row.
QString TimeStamp() {
  const QDateTime now = Reporting("", GetServerDateTime);
  return GeneralText(now.isValid() ? now : ZeroDate());
}

void InsertRow(const QString& table, Change change, const QStringList& codes) {
  Columns columns = {{"Tablename", table},
                     {"Code1", codes.value(0)},
                     {"InsUpdDelFlag", QString(static_cast<char>(change))},
                     {"TimeStamp", TimeStamp()},
                     {"UserId", Globals().LoggedInUser},
                     {"ScreenName", Globals().ScreenName}};
  for (size_t i = 0; i < kFurtherCodeColumns.size(); ++i) {
    // value() gives an empty string past the end of the list, so a short list needs no check. The
    // offset skips codes[0], which is Code1.
    const QString code = codes.value(i + 1);
    if (!code.isEmpty()) columns.push_back({kFurtherCodeColumns[i], code});
  }
  Execute(InsertInto(Sql("AuditLog"), columns));
}

// Copies the limits and indices now in force to the sample's row of JobParameterDetails.
void SnapshotLimits(const ParameterKey& key, int sample_no) {
  const std::optional<Record> parameter =
      FirstRow(Sql("select {}, ColorStatus from JobParameter where {}", Join(kSnapshotNumbers),
                   key.Condition()));
  if (!parameter) return;
  Columns columns = {{"ColorStatus", (*parameter)["ColorStatus"].Text()}};
  for (const SqlName name : kSnapshotNumbers) {
    columns.push_back({name, (*parameter)[name.text()].OptionalNumber()});
  }
  Execute(Update(Sql("JobParameterDetails"), columns,
                 Sql("{} and SampleNo = {}", key.Condition(), sample_no)));
}

}  // namespace

void InsertAuditLog(const QString& table, Change change, const QStringList& codes) {
  if (!Globals().WebdashboardFlag) return;
  // Captures by copy, as the callback can outlive the caller's arguments.
  CurrentConnection()->AfterCommit([=] {
    Reporting("", [&] {
      InsertRow(table, change, codes);
      if (table == u"JobSample" && change != Change::kInsert) {
        // Relies on the codes being job, parameter and sample number, in this order.
        SnapshotLimits({codes.value(0).toInt(), codes.value(1)}, codes.value(2).toInt());
      }
    });
  });
}

void InsertAuditLog(const QString& table, Change change, const ParameterKey& key,
                    const QStringList& further_codes) {
  // Job 12, parameter "A" and further code "7" become Code1 "12", Code2 "A" and Code3 "7".
  InsertAuditLog(table, change, QStringList{QString::number(key.job), key.code} + further_codes);
}

}  // namespace spc
