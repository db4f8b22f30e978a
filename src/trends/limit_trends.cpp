/*
 * Judges the stored samples of one job parameter inside the database: small builders turn the
 * limits that are present into SQL conditions, which the updates and selects here embed.
 * RaiseLimitTrends reads the limits and the job header, has ClearOldTrends remove the earlier
 * results, then calls Raise for the means and again for the ranges. Clearing has to come first,
 * because it deletes the rows of both trends and takes back fault marks that Raise sets. Every
 * sample under the key that counts is judged, not just the changed one.
 */
#include "trends/limit_trends.h"

#include <optional>
#include <vector>

#include "shared/audit.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "trends/corrective_action_writer.h"

namespace spc {
namespace {

// ClearOldTrends spells out the same two numbers in its delete and its audit loop, so a change
// here has to be made there too, or old rows would stay beside the new ones.
constexpr int kMeanTrend = 2;
constexpr int kRangeTrend = 3;

// A control limit is NULL until the first recalculation, and another system may leave a
// specification limit NULL: a side without its limit bounds nothing.
struct StoredLimits {
  std::optional<double> lcl_xbar;
  std::optional<double> ucl_xbar;
  std::optional<double> lcl_r;
  std::optional<double> ucl_r;
  std::optional<double> lsl;
  std::optional<double> usl;
};

// The condition joined by "or"; none to meet without any.
Sql AnyOf(const std::vector<Sql>& conditions) {
  // The text lands inside "case when" and "where" clauses, where an empty condition would be a
  // syntax error.
  return conditions.empty() ? Sql("1 = 0") : Join(conditions, " or ");
}

// The means beyond the specification limits that are there; none without either. A sample without
// its mean is false here, not unknown, so that the condition can also be negated.
Sql BeyondSpecification(const StoredLimits& limits) {
  const Sql mean = NumberOrNull("XBar");
  std::vector<Sql> sides;
  if (limits.usl) sides.push_back(Sql("{} > {}", mean, *limits.usl));
  if (limits.lsl) sides.push_back(Sql("{} < {}", mean, *limits.lsl));
  return Sql("(case when {} then 1 else 0 end) = 1", AnyOf(sides));
}

// The means beyond a control limit that is there and within the specification on its side; a side
// without its specification limit has none to lie beyond.
Sql BeyondControlOnly(const StoredLimits& limits) {
  // With an upper control limit of 10 and an upper specification limit of 12, means of 11 and 12
  // match, while 10 and 12.5 do not.
  const Sql mean = NumberOrNull("XBar");
  std::vector<Sql> sides;
  if (limits.ucl_xbar) {
    sides.push_back(Sql("({} > {}{})", mean, *limits.ucl_xbar,
                        limits.usl ? Sql(" and {} <= {}", mean, *limits.usl) : Sql()));
  }
  if (limits.lcl_xbar) {
    sides.push_back(Sql("({}{} < {})", limits.lsl ? Sql("{} >= {} and ", mean, *limits.lsl) : Sql(),
                        mean, *limits.lcl_xbar));
  }
  return AnyOf(sides);
}

// The ranges beyond a range limit that is there.
Sql BeyondRangeLimits(const StoredLimits& limits) {
  const Sql range = NumberOrNull("SampleRange");
  std::vector<Sql> sides;
  if (limits.ucl_r) sides.push_back(Sql("{} > {}", range, *limits.ucl_r));
  if (limits.lcl_r) sides.push_back(Sql("{} < {}", range, *limits.lcl_r));
  return AnyOf(sides);
}

QString MannedOf(const QString& station) {
  const QString manned =
      QueryText(Sql("select Manned from LocalMachine where StationNo = {}", station));
  return manned.isEmpty() ? QString("N") : manned;
}

void ClearOldTrends(const ParameterKey& key, int changed_sample, const QString& work_order,
                    const StoredLimits* limits) {
  const QString job = QString::number(key.job);
  Execute(Sql("delete from CorrectiveAction where {} and Trend in (2, 3)", key.Condition()));
  for (const char* trend : {"2", "3"}) {
    InsertAuditLog("CorrectiveAction", Change::kDelete, {work_order, job, key.code, {}, trend});
  }
  // Without limits this stays empty and every mark is cleared. With them, a sample that counts and
  // lies beyond the specification keeps its mark, since the mean trend passes over such means and
  // would not set it again.
  Sql keep_beyond_specification;
  if (limits != nullptr) {
    keep_beyond_specification =
        Sql(" and not ({} and ({}))", NotHomogenised(), BeyondSpecification(*limits));
  }
  Execute(Sql("update JobSample set SetFault = 'N' where {} and SetFault = 'Y'{}", key.Condition(),
              keep_beyond_specification));
  InsertAuditLog("JobSample", Change::kUpdate, key, {QString::number(changed_sample)});
  Execute(Sql("delete from JobDisposal where {}", key.Condition()));
}

struct Beyond {
  int sample_no = 0;
  QString job_start_time;
  QDate date;
  QTime time;
};

void Raise(const ParameterKey& key, const TrendJob& job, const QString& station, int trend,
           const Sql& beyond) {
  // The list is complete before the loop starts to update the same table. The parentheses keep an
  // "or" in `beyond` from escaping the key condition.
  const std::vector<Beyond> samples =
      Query(Sql("select SampleNo, JobStartTime, SampleDate, SampleTime from JobSample "
                "where {} and ({}) and {} order by SampleNo",
                key.Condition(), beyond, NotHomogenised()),
            [](const Row& row) {
              return Beyond{row[0].Int(), row[1].Text(), row[2].Date(), row[3].Time()};
            });
  const QString manned = MannedOf(station);
  for (const Beyond& sample : samples) {
    // A sample beyond both a mean and a range limit comes through here once for each trend, so it
    // ends with two corrective-action rows but a single mark.
    Execute(Sql("update JobSample set SetFault = 'Y' where {} and SampleNo = {}", key.Condition(),
                sample.sample_no));
    InsertAuditLog("JobSample", Change::kUpdate, key, {QString::number(sample.sample_no)});
    // The start time comes from the sample's own row; the job built by RaiseLimitTrends leaves it
    // unset.
    TrendJob of_sample = job;
    of_sample.header.JobStartTime = sample.job_start_time;
    InsertCorrectiveAction({.job = of_sample,
                            .station = station,
                            .level = 1,
                            .trend = trend,
                            .sample_no = sample.sample_no,
                            .sample_date = sample.date,
                            .sample_time = sample.time,
                            .manned = manned});
  }
}

}  // namespace

void RaiseLimitTrends(const ParameterKey& key, int changed_sample) {
  const std::optional<Record> row =
      FirstRow(Sql("select LCLXBar, UCLXBar, LCLR, UCLR, LSLValue, USLValue, StationNo, BatchNo, "
                   "MachineNo, WorkOrderNo, PartNo, ProcessCode, WorkOrderDate, JobStartDate "
                   "from JobParameter where {}",
                   key.Condition()));
  // Without the row there are no limits to judge by, so the null pointer clears all marks and the
  // audit rows get an empty work order.
  if (!row) {
    ClearOldTrends(key, changed_sample, {}, nullptr);
    return;
  }
  const Row& r = *row;
  // Filled by position: the first six selected columns must keep the order of the fields in
  // StoredLimits, and a swap would still compile.
  const StoredLimits limits{r[0].MaybeNumber(), r[1].MaybeNumber(),    r[2].MaybeNumber(),
                            r[3].MaybeNumber(), r[4].OptionalNumber(), r[5].OptionalNumber()};
  const TrendJob job{.header = {.WorkOrderNo = r[9].Text(),
                                .WorkOrderDate = r[12].Date(),
                                .BatchNo = r[7].Text(),
                                .PartNo = r[10].Text(),
                                .ProcessCode = r[11].Text(),
                                .MachineNo = r[8].Text(),
                                .JobStartDate = r[13].Date()},
                     .JobSerialNo = key.job,
                     .PartParaCode = key.code};
  const QString station = r[6].Text();
  ClearOldTrends(key, changed_sample, job.header.WorkOrderNo.trimmed(), &limits);
  Raise(key, job, station, kMeanTrend, BeyondControlOnly(limits));
  Raise(key, job, station, kRangeTrend, BeyondRangeLimits(limits));
}

}  // namespace spc
