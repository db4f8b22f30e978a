/*
 * Answers questions about a parameter's settings and its control-limit revisions from the live
 * tables, and decides which samples a closed revision has frozen. Whether a revision is open or
 * closed depends on its four capability indices. The freezing rule exists twice, as a test of one
 * sample and as an SQL condition over many, and the two must agree. The lookups share small SQL
 * fragments that supply the table and the parameter's condition.
 */
#include "limits/revision_lookups.h"

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/inspection.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/month_year.h"

namespace spc {
namespace {

// Open means that all four indices are missing, closed that all four are there. A row with only
// some of them is neither, so the two conditions are not opposites.
constexpr SqlName kOpen = "Cp is null and Cpk is null and Pp is null and Ppk is null";
constexpr SqlName kClosed =
    "Cp is not null and Cpk is not null and Pp is not null and Ppk is not null";

// The fragment starts at "from" and ends inside the where clause, so callers put the columns in
// front and may add further "and" conditions or an order behind it.
Sql OfParameter(const ParameterKey& key) {
  return Sql("from JobParameter where {}", key.Live().Condition());
}

Sql OfRevisions(const ParameterKey& key) {
  return Sql("from ControlLimitsRevision where {}", key.Live().Condition());
}

// The latest revision first, or the earliest first.
constexpr SqlName kLatestFirst = "order by FromSample desc";
constexpr SqlName kEarliestFirst = "order by FromSample";

}  // namespace

// Looks up the job that this one refers to. Without a part parameter code it also looks the other
// way, for a job that refers to this one. If job 7 refers to 3, then 7 gives 3, and 3 gives 7 when
// it has no reference of its own.
int GetRefJobSrNo(int job, const QString& code) {
  return Reporting("", [&] {
    Sql statement(
        "select distinct RefJobSerialNo from JobParameter where JobSerialNo = {} and "
        "RefJobSerialNo is not null",
        job);
    if (!code.isEmpty()) statement += Sql(" and PartParaCode = {}", code);
    const int reference = QueryInt(statement);
    // With a code the first answer is final, even when it is 0.
    if (reference != 0 || !code.isEmpty()) return reference;
    return QueryInt(
        Sql("select distinct JobSerialNo from JobParameter where RefJobSerialNo = {}", job));
  });
}

int GetReadingNumberToXBar(const ParameterKey& key) {
  return Reporting("", [&] {
    const auto row = FirstRow(Sql("select ReadingNumberToXBar {}", OfParameter(key)));
    return row ? (*row)[0].Required().Int() : 0;
  });
}

int GetMonthsForCpkCal(const ParameterKey& key) {
  return Reporting("", [&] { return QueryInt(Sql("select MonthCpk {}", OfParameter(key))); });
}

int GetMonthsForCntrlLimitCal(const ParameterKey& key) {
  return Reporting("",
                   [&] { return QueryInt(Sql("select MonthCtrlLimits {}", OfParameter(key))); });
}

QString GetCalculationMethod(const ParameterKey& key) {
  return Reporting("", [&] { return QueryText(Sql("select CpkCalcFlag {}", OfParameter(key))); });
}

bool ChkRecordExistsInCntrlLimitRivision(const ParameterKey& key) {
  return Reporting("", [&] {
    return QueryInt(Sql("select count(JobSerialNo) {} and {}", OfParameter(key), kClosed)) > 0;
  });
}

QString GetMonthYearFromRev(const ParameterKey& key) {
  return Reporting("", [&] {
    const auto row = FirstRow(Sql("select Month, Year {} {}", OfRevisions(key), kLatestFirst));
    return row ? JoinMonthYear(*row) : QString();
  });
}

// The highest FromSample marks the latest revision, as in GetMonthYearFromRev, so both describe
// the same row.
int GetFromSampleFromRev(const ParameterKey& key) {
  return Reporting(
      "", [&] { return QueryInt(Sql("select FromSample {} {}", OfRevisions(key), kLatestFirst)); });
}

// Takes the earliest open revision, the next one due for its indices. An open revision of 3-2015
// gives "01-3-2015", a form that MonthYearDate reads; without one only "01-" is left, which it
// rejects.
QString GetMonthYearForCpCpkFromRev(const ParameterKey& key) {
  return Reporting("", [&] {
    const auto row =
        FirstRow(Sql("select Month, Year {} and {} {}", OfRevisions(key), kOpen, kEarliestFirst));
    return "01-" + (row ? JoinMonthYear(*row) : QString());
  });
}

// The first sample of the same earliest open revision that GetMonthYearForCpCpkFromRev reports.
int GetLatestSampleNoDeletion(const ParameterKey& key) {
  return Reporting("", [&] {
    return QueryInt(Sql("select FromSample {} and {} {}", OfRevisions(key), kOpen, kEarliestFirst));
  });
}

QStringList GetFromToSampleForDeletion(const ParameterKey& key, int sample_no) {
  return Reporting("", [&] {
    const auto row =
        FirstRow(Sql("select FromSample, ToSample {} and {} between FromSample and "
                     "ToSample",
                     OfRevisions(key), sample_no));
    // A sample outside the revisions gives two empty texts, so the list has two entries in either
    // case.
    if (!row) return QStringList{"", ""};
    const QString from = (*row)["FromSample"].Text();
    const auto to = (*row)["ToSample"];
    return QStringList{from, to.IsNull() ? from : to.Text()};
  });
}

namespace {

// A revision without a ToSample does not match, because BETWEEN with NULL is not true in SQL.
bool InClosedRevision(const ParameterKey& key, int sample_no) {
  return FirstRow(Sql("select JobSerialNo {} and {} between FromSample and ToSample and {}",
                      OfRevisions(key), sample_no, kClosed))
      .has_value();
}

// The first day of the latest revision's month; invalid without a revision.
QDate LatestRevisionMonth(const ParameterKey& key) {
  const auto revision = FirstRow(Sql("select Month, Year {} {}", OfRevisions(key), kLatestFirst));
  if (!revision) return {};
  const QDate month = MonthYearDate(JoinMonthYear(*revision));
  // A revision whose month cannot be read is an error. Returning the invalid date would look like
  // having no revision and would leave its samples unfrozen.
  if (!month.isValid()) throw Error(ErrorNumber::kTypeMismatch);
  return month;
}

bool BeforeLatestRevisionMonth(const ParameterKey& key, int sample_no) {
  const auto sample = FirstRow(Sql("select SampleDate from JobSample where {} and SampleNo = {}",
                                   key.Live().Condition(), sample_no));
  // A sample that does not exist is not before the revision, so it does not count as frozen.
  if (!sample) return false;
  const QDate revision_month = LatestRevisionMonth(key);
  if (!revision_month.isValid()) return false;
  // A sample without a date lies in no month that a revision has closed.
  const QDate sample_date = (*sample)[0].Date();
  // The comparison is strict: for a revision of 3-2015, 28 February 2015 lies before it and 1
  // March does not.
  return sample_date.isValid() && sample_date < revision_month;
}

// The sample numbers that the closed revisions hold.
Sql InClosedRevisions(const ParameterKey& key) {
  // Closed revisions 1 to 25 and 26 to 50 become "(SampleNo between 1 and 25 or SampleNo between
  // 26 and 50)". The parentheses keep the "or" together when a caller adds further conditions.
  const std::vector<Sql> ranges = Query(
      Sql("select FromSample, ToSample {} and ToSample is not null and {}", OfRevisions(key),
          kClosed),
      [](const Row& row) { return Sql("SampleNo between {} and {}", row[0].Int(), row[1].Int()); });
  // Without closed revisions the condition is one that no row meets, so it can be used in a query
  // like any other.
  return ranges.empty() ? Sql("1 = 0") : Sql("({})", Join(ranges, " or "));
}

}  // namespace

// True when the sample is not frozen. A negative month setting freezes all samples, 0 freezes
// those in closed revisions, and a positive one those dated before the latest revision's month;
// the size of a positive number makes no difference here.
bool CheckSampleControlRevision(const ParameterKey& key, int sample_no, int month_ctrl_limits) {
  if (month_ctrl_limits < 0) return false;
  return Reporting("", [&] {
    return month_ctrl_limits == 0 ? !InClosedRevision(key, sample_no)
                                  : !BeforeLatestRevisionMonth(key, sample_no);
  });
}

// The SQL counterpart of CheckSampleControlRevision, true for the samples where that returns
// false; a change to one needs the same change in the other. It has no Reporting of its own, so a
// failed read reaches the caller.
Sql FrozenSamples(const ParameterKey& key, int month_ctrl_limits) {
  if (month_ctrl_limits < 0) return Sql("1 = 1");
  if (month_ctrl_limits == 0) return InClosedRevisions(key);
  const QDate revision_month = LatestRevisionMonth(key);
  if (!revision_month.isValid()) return Sql("1 = 0");
  // A sample without a date lies in no month that a revision has closed.
  const Sql date = StoredDateOf(Sql("SampleDate"));
  // The test for NULL makes the condition false for an undated sample and not unknown, so it still
  // works when a caller negates it.
  return Sql("({} is not null and {} < {})", date, date, revision_month);
}

// Gives the inspection setting only when the parameter has a number of last samples for Cpk and
// Ppk. The joins need a matching plan row and unit of measurement; without them no row is found,
// which raises an error, whereas an empty number simply gives none.
std::optional<QString> FetchParameterSettings(const ParameterKey& key) {
  return Reporting("", [&]() -> std::optional<QString> {
    const auto row = FirstRow(
        Sql("select JP.CentPercentInspInd, JP.CpkPpkLastSamples from {} JP, {} WP, "
            "UnitOfMeasurement UM where {} and JP.PartParaCode = WP.PartParaCode and "
            "JP.WorkOrderNo = WP.WorkOrderNo and {} and "
            "JP.PartNo = WP.PartNo and JP.ProcessCode = WP.ProcessCode and JP.UomCode = UM.UomCode",
            key.Table(JobTable::kParameter), key.Table(JobTable::kPlan), key.Condition("JP"),
            SameStoredDates(Sql("JP.WorkOrderDate"), Sql("WP.WorkOrderDate"))));
    if (!row) throw Error(ErrorNumber::kNoCurrentRow);
    if ((*row)[1].IsNull()) return std::nullopt;
    return InspectionOf((*row)[0]);
  });
}

}  // namespace spc
