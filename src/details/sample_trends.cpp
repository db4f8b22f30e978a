/*
 * Looks up the corrective-action rows of a sample, once to test whether a trend of a group exists
 * and once to copy the row's details into the caller's record.
 */
#include "details/sample_trends.h"

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "trends/trend_ids.h"

namespace spc {
namespace {

// The limit-only flag narrows the average group alone; the range group ignores it. The throw is
// for kOther, as the caller returns before asking for kNone.
Sql GroupTrends(TrendGroupName group, bool limit_trends_only) {
  if (group == TrendGroupName::kAverage && limit_trends_only) {
    return Join(std::array{kMeanBeyondSpecificationTrend, kMeanBeyondControlTrend});
  }
  if (group == TrendGroupName::kAverage) return Join(kAverageGroupTrends);
  if (group == TrendGroupName::kRange) return Join(kRangeGroupTrends);
  throw Error(ErrorNumber::kInvalidArgument, "No such trend group");
}

}  // namespace

// The comparison is case-sensitive: "avg" becomes kOther, which later makes the menu check throw.
TrendGroupName ParseTrendGroup(const QString& group) {
  if (group.isEmpty()) return TrendGroupName::kNone;
  if (group == u"Avg") return TrendGroupName::kAverage;
  if (group == u"Range") return TrendGroupName::kRange;
  return TrendGroupName::kOther;
}

bool ChkToDispCorrActMenu(const ParameterKey& key, int sample_no, TrendGroupName group,
                          bool limit_trends_only) {
  if (group == TrendGroupName::kNone) return false;
  // Blanks around the parameter code are dropped before it enters the condition.
  const ParameterKey trimmed{key.job, key.code.trimmed()};
  return FirstRow(Sql("select Trend from CorrectiveAction where {} and SampleNo = {} and "
                      "Trend in ({})",
                      trimmed.Condition(), sample_no, GroupTrends(group, limit_trends_only)))
      .has_value();
}

bool DisplayTrendForm(const TrendJob& job, int sample_no, const QString& form_name,
                      SampleTrend& kept) {
  const JobHeader& header = job.header;
  const std::vector<Record> rows =
      Query(Sql("select Trend, Levels, CorrectiveAction from CorrectiveAction where {} and {} and "
                "{} and {}",
                AllEqual({{"JobSerialNo", job.JobSerialNo},
                          {"PartParaCode", job.PartParaCode},
                          {"SampleNo", sample_no}}),
                SameStoredDate(Sql("WorkOrderDate"), header.WorkOrderDate),
                SameJobStart(header.JobStartDate, header.JobStartTime),
                SameKeyTexts({{"WorkOrderNo", header.WorkOrderNo},
                              {"PartNo", header.PartNo},
                              {"ProcessCode", header.ProcessCode},
                              {"BatchNo", header.BatchNo},
                              {"MachineNo", header.MachineNo}})),
            [](const Row& row) { return Record(row); });
  // The query has already run by now, so its errors reach the caller for any form; other forms
  // simply ignore the rows.
  if (form_name != u"Chart" && form_name != u"Measurement") return true;
  // A sample without a row has no trend to show: no success, and nothing to report.
  if (rows.empty()) return false;
  // With two or more rows there is no single trend to show, so Trends and Levels keep their
  // earlier values while the flag below is still set from the first row.
  if (rows.size() == 1) {
    kept.Trends = rows[0]["Trend"].Int();
    kept.Levels = rows[0]["Levels"].Text();
  }
  kept.CorrectiveActionTaken = !rows[0]["CorrectiveAction"].IsNull();
  return true;
}

}  // namespace spc
