/*
 * Finds and updates a job parameter's rows in ControlLimitsRevision and looks up sample spans by
 * date in JobSample. Updates pick their row through Revision(), by parameter and first sample,
 * while the month look-ups share MonthYearWhere(), which takes the matching revision with the
 * highest FromSample. The conditions are built on key.Live(), so a history key reaches the live
 * rows too.
 */
#include "limits/revision_rows.h"

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "limits/month_year.h"
#include "limits/sample_queries.h"

namespace spc {
namespace {

Sql Revision(const ParameterKey& key, int from_sample) {
  return Sql("{} and FromSample = {}", key.Live().Condition(), from_sample);
}

QString MonthYearWhere(const ParameterKey& key, const Sql& condition) {
  const auto row = FirstRow(
      Sql("select Month, Year from ControlLimitsRevision where {} and {} order by FromSample desc",
          key.Live().Condition(), condition));
  return row ? JoinMonthYear(*row) : QString();
}

// The range is half-open, so adjoining months share no sample: one dated on the first belongs to
// the later month. "1 = 1" keeps the condition valid behind an "and" when both dates are invalid.
Sql DatedCondition(QDate from, QDate until) {
  Sql condition("1 = 1");
  const Sql date = StoredDateOf(Sql("SampleDate"));
  if (from.isValid()) condition += Sql(" and {} >= {}", date, from);
  if (until.isValid()) condition += Sql(" and {} < {}", date, until);
  return condition;
}

}  // namespace

void UpdateToSample(const ParameterKey& key, int from_sample, int last_sample_no) {
  Execute(Update(Sql("ControlLimitsRevision"), {{"ToSample", last_sample_no}},
                 Revision(key, from_sample)));
}

void WriteRevisionIndices(const ParameterKey& key, int from_sample,
                          const CapabilityIndices& indices) {
  Execute(
      Update(Sql("ControlLimitsRevision"),
             {{"Cp", indices.cp}, {"Cpk", indices.cpk}, {"Pp", indices.pp}, {"Ppk", indices.ppk}},
             Revision(key, from_sample)));
}

void WriteRevisionRBar(const ParameterKey& key, const QString& month, const QString& year,
                       int from_sample, double r_bar) {
  bool is_year = false;
  // Parsed before the statement is built, so a year such as "20x5" throws with nothing written,
  // while " 2015 " passes as 2015.
  const int year_number = year.trimmed().toInt(&is_year);
  if (!is_year) throw Error(ErrorNumber::kTypeMismatch);
  Execute(Update(
      Sql("ControlLimitsRevision"), {{"RBar", r_bar}},
      Sql("{} and Month = {} and Year = {}", Revision(key, from_sample), month, year_number)));
}

QString MonthYearOfRevisionBefore(const ParameterKey& key, int sample_no) {
  // A revision whose ToSample is still NULL fails this comparison and is passed over.
  return MonthYearWhere(key, Sql("ToSample < {}", sample_no));
}

QString MonthYearOfClosedRevision(const ParameterKey& key, int sample_no) {
  const QString holding = MonthYearWhere(key, Sql("FromSample <= {}", sample_no));
  const auto newest =
      FirstRow(Sql("select max(SampleNo) from JobSample where {}", key.Live().Condition()));
  // max() over no rows still yields one row, holding NULL, so the NULL test is what catches a
  // parameter without samples.
  if (!newest || (*newest)[0].IsNull()) throw Error(ErrorNumber::kInvalidUseOfNull);
  const QString of_newest =
      MonthYearWhere(key, Sql("{} between FromSample and ToSample", (*newest)[0].Int()));
  return holding == of_newest ? QString() : holding;
}

SampleSpan SamplesDated(const ParameterKey& key, QDate from, QDate until) {
  const auto row =
      FirstRow(Sql("select min(SampleNo), max(SampleNo) from JobSample where {} and "
                   "{} and {}",
                   key.Live().Condition(), NotHomogenised(), DatedCondition(from, until)));
  if (!row || (*row)[0].IsNull()) return {};
  return {(*row)[0].Int(), (*row)[1].Int()};
}

int GetFromSampleOfLastMonth(const ParameterKey& key, QDate today) {
  for (const int months_back : {1, 2}) {
    // Going to the first of the month before stepping back gives whole months: in March it tries
    // February, then January.
    const QDate month = FirstOfMonth(today).addMonths(-months_back);
    if (const SampleSpan span = SamplesDated(key, month, month.addMonths(1)); span.first != 0) {
      return span.first;
    }
  }
  return 0;
}

}  // namespace spc
