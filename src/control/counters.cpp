/*
 * Asks the database how far the parameters of the jobs have come and judges from the entry table
 * which of them may take the next reading. Each count has a plain statement, and several have a
 * stored procedure that is called instead when the server uses them. DisplaySampleOrReading()
 * fills the progress column that AllowToEnteredForColumn() later compares, so the column has to be
 * current before the question is asked. The last sample means go into the job records themselves.
 */
#include "control/counters.h"

#include <algorithm>

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/inspection.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

// The history flag as the stored procedures take it.
int HistoryArgument(const ParameterKey& key) { return key.history ? 1 : 0; }

// Chooses between the procedure and the plain statement. It suits only procedures that take job,
// code and history flag, in that order.
Sql Counted(SqlName procedure, const ParameterKey& key, const Sql& plain) {
  if (!UsesStoredProcedures()) return plain;
  return ProcedureCall(procedure, {key.job, key.code, HistoryArgument(key)});
}

// The readings of the parameter that hold a value, homogenised or not.
Sql CountOfReadings(const ParameterKey& key) {
  return Sql("select count(*) from {} where {} and {}", key.Table(JobTable::kReading),
             key.Condition(), HasNumber("Reading"));
}

// Tells no row, which gives an empty text, from a NULL field, which gives "0". A max() over no
// rows still returns one row holding NULL, so a parameter without samples shows "0".
QString FirstFieldText(const Sql& statement) {
  const std::optional<Record> row = FirstRow(statement);
  if (!row) return {};
  return (*row)[0].IsNull() ? QString("0") : (*row)[0].Text();
}

// How far the parameter of the row has come: the progress counter, then the readings of the sample
// in hand.
std::pair<double, int> Progress(const std::vector<JobRecord>& jobs, const ParameterEntryRow& row) {
  const double counter = row[kProgressColumn].toDouble();
  // The column holds the reading before a slash: "3/5" gives 3.
  int readings = row[kReadingNoColumn].section(u'/', 0, 0).toInt();
  // A 0 after progress has begun means that the last sample is finished, so it counts as full.
  // With samples of 5, counter 4 and "0/5" give (4, 5), which is ahead of (4, 3); counter 0 stays
  // (0, 0).
  if (readings == 0 && counter != 0) {
    readings = jobs.at(row.job_index).Parameters.at(row.parameter_index).SampleSize;
  }
  return {counter, readings};
}

}  // namespace

bool AllowToEnteredForColumn(const std::vector<JobRecord>& jobs, const ParameterEntryTable& table,
                             int job_index, int parameter_index) {
  const auto row = std::ranges::find_if(table, [&](const ParameterEntryRow& entry) {
    return entry.job_index == job_index && entry.parameter_index == parameter_index;
  });
  if (row == table.end()) throw Error(ErrorNumber::kOutOfRange);
  const std::pair<double, int> own = Progress(jobs, *row);
  // Pairs compare by the counter first and by the readings only when the counters are equal. With
  // (4, 2) in hand, another row at (4, 1) refuses the reading, while one at (4, 2) or (5, 0) does
  // not. The row's comparison with itself never refuses.
  return std::ranges::none_of(
      table, [&](const ParameterEntryRow& other) { return own > Progress(jobs, other); });
}

int NoOfParameter(int job_serial_no) {
  return QueryInt(Sql("select count(*) from JobParameter where JobSerialNo = {}", job_serial_no));
}

QString CheckCpCpkOrPpPpk(const ParameterKey& key) {
  const std::optional<Record> row = FirstRow(Sql("select CentPercentInspInd from {} where {}",
                                                 key.Table(JobTable::kParameter), key.Condition()));
  return row ? InspectionOf((*row)[0]) : QString();
}

// The mode is the letter that CheckCpCpkOrPpPpk() returns, so its empty text for a parameter
// without a row ends here without a query.
QString SampleOrReading(const ParameterKey& key, const QString& mode) {
  const Sql readings = key.Table(JobTable::kReading);
  if (mode == "Y") {
    return FirstFieldText(Counted("spSampleOrReadingCount", key, CountOfReadings(key)));
  }
  if (mode == "N") {
    return FirstFieldText(
        Counted("spSampleOrReadingMax", key,
                Sql("select max(SampleNo) from {} where {}", readings, key.Condition())));
  }
  return {};
}

void DisplaySampleOrReading(const std::vector<JobRecord>& jobs, bool history,
                            ParameterEntryTable& table) {
  // The row's indices must lie within `jobs`, for at() throws otherwise.
  for (ParameterEntryRow& row : table) {
    const ParameterKey key{jobs.at(row.job_index).JobSerialNo,
                           jobs.at(row.job_index).Parameters.at(row.parameter_index).PartParaCode,
                           history};
    const QString mode = Reporting("CheckCpCpkOrPpPpk()", [&] { return CheckCpCpkOrPpPpk(key); });
    row[kProgressColumn] =
        Reporting("SampleOrReading()", [&] { return SampleOrReading(key, mode); });
  }
}

int ReadingCount(const std::vector<JobRecord>& jobs, bool history) {
  if (jobs.empty() || jobs.front().Parameters.empty()) return 0;
  const ParameterKey key{jobs.front().JobSerialNo, jobs.front().Parameters.front().PartParaCode,
                         history};
  return QueryInt(CountOfReadings(key));
}

// The plain statement leaves out homogenised samples, unlike the highest sample in
// SampleOrReading().
int MaxSampleNo(const ParameterKey& key) {
  return QueryInt(Counted("spMaxSampleNo", key,
                          Sql("select max(SampleNo) from {} where {} and {}",
                              key.Table(JobTable::kSample), key.Condition(), NotHomogenised())));
}

// Makes its own choice of procedure because the sample number stands between the code and the
// history flag, which Counted() does not provide for.
double UpdateArrayForXBar(const ParameterKey& key, int sample_no) {
  if (UsesStoredProcedures()) {
    return QueryNumber(ProcedureCall("spUpdateArrayForXBar",
                                     {key.job, key.code, sample_no, HistoryArgument(key)}));
  }
  return QueryNumber(Sql("select XBar from {} where {} and SampleNo = {}",
                         key.Table(JobTable::kSample), key.Condition(), sample_no));
}

void MaxSampleNoNUpdateArray(std::vector<JobRecord>& jobs, bool history) {
  for (JobRecord& job : jobs) {
    for (ParameterRecord& parameter : job.Parameters) {
      const ParameterKey key{job.JobSerialNo, parameter.PartParaCode, history};
      const int last = Reporting("MaxSampleNo()", [&] { return MaxSampleNo(key); });
      // Without a counting sample there is no mean to fetch, and LastSampleXBar keeps the value it
      // had.
      if (last > 0) {
        parameter.LastSampleXBar =
            Reporting("UpdateArrayForXBar()", [&] { return UpdateArrayForXBar(key, last); });
      }
    }
  }
}

}  // namespace spc
