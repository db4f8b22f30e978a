// Where a job's rows are: the live tables, or their history twins once it is archived.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

#include "shared/sql.h"

namespace spc {

enum class JobTable {
  kJob,
  kParameter,
  kPlan,  // WoQapParameter.
  kSample,
  kReading,
  kOutOfSpecReading,
  kCorrectiveAction,
};

Sql TableName(JobTable table, bool history);

// One parameter of one job.
struct ParameterKey {
  int job = 0;
  QString code;
  bool history = false;

  Sql Table(JobTable table) const { return TableName(table, history); }
  // "JobSerialNo = 1 and PartParaCode = 'P'", each column after "alias." when one is given.
  Sql Condition(SqlName alias = "") const;
  ParameterKey Live() const { return {job, code, false}; }

  bool operator==(const ParameterKey&) const = default;
};

// Whether two parameter codes name one parameter, as the open database matches its keys: in any
// letter case or not, and with or without the blanks that pad a fixed-width column.
bool SameParameterCode(QStringView one, QStringView other);

// Keeps the samples or readings that count in statistics: only a mark that says yes ("Y" or "y",
// blanks aside) leaves one out; NULL, a blank and "N" or "n" count.
Sql NotHomogenised(SqlName alias = "");
// The samples or readings that such a mark leaves out.
Sql Homogenised(SqlName alias = "");
// Keeps the readings of `key` that count: neither their own mark nor that of their sample's row
// leaves them out. The readings of the open sample, which has no row yet, go by their own mark.
Sql ReadingNotLeftOut(const ParameterKey& key, SqlName alias = "");

// "sum(XBar), sum(SampleRange), sum(StdDeviation), count(XBar), count(SampleRange),
// count(StdDeviation)" of sample rows: a missing figure counts in neither its sum nor its count.
Sql SampleFigureTotals();

// The columns of a job that many of its tables repeat.
struct JobHeader {
  QString WorkOrderNo;
  QDate WorkOrderDate;
  QString BatchNo;
  QString PartNo;
  QString ProcessCode;
  QString MachineNo;
  QDate JobStartDate;
  QString JobStartTime;  // As stored, because it serves as a key.
};

// A text of a job's key, and the column that holds it.
struct KeyText {
  SqlName column;
  QString text;
};

// "PartNo = 'X' and BatchNo = 'B'" over the texts, each trimmed. An empty text is a key that the
// job lacks, which other systems store as NULL or as an empty text: it matches either.
Sql SameKeyTexts(const std::vector<KeyText>& texts);

// Whether a row's JobStartDate and JobStartTime are `date` and `time`, whatever forms another
// system stored them in; a missing date or time matches a row without one.
Sql SameJobStart(QDate date, const QString& time);

// A statement on the live tables, upper-cased and turned to their twins. Text values are kept.
Sql ConvertToHistoryTables(const Sql& statement);

}  // namespace spc
