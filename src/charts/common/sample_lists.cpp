#include "charts/common/sample_lists.h"

#include <QStringList>

#include <algorithm>

#include "platform/error.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

Sql GroupCondition(TrendGroup group) {
  return group == TrendGroup::kAverage
             ? Sql("Trend in (1, 2, 4, 5, 8, 9, 12, 14, 15, 16, 17, 18, 19)")
             : Sql("Trend in (3, 6, 7, 10, 11, 13, 20, 21, 22, 23, 24, 25)");
}

Sql RowsOf(const CorrectiveActionKey& key, TrendGroup group) {
  return Sql(
      "from {} where WorkOrderDate = {} and JobSerialNo = {} and PartParaCode = {} and "
      "PartNo = {} and WorkOrderNo = {} and ProcessCode = {} and MachineNo = {} and "
      "BatchNo = {} and {}",
      TableName(JobTable::kCorrectiveAction, key.history), key.WorkOrderDate, key.JobSerialNo,
      key.PartParaCode, key.PartNo, key.WorkOrderNo, key.ProcessCode, key.MachineNo, key.BatchNo,
      GroupCondition(group));
}

bool Holds(const std::vector<int>& samples, int sample_no) {
  return std::ranges::find(samples, sample_no) != samples.end();
}

}  // namespace

std::vector<int> ParseTrendSampleNos(const QString& text) {
  std::vector<int> samples;
  for (const QString& piece : text.split(u',')) {
    if (piece.trimmed().isEmpty()) continue;
    bool whole = false;
    const int sample_no = piece.trimmed().toInt(&whole);
    if (!whole) throw Error(ErrorNumber::kTypeMismatch);
    samples.push_back(sample_no);
  }
  return samples;
}

void SampleLists::Build(const CorrectiveActionKey& key, TrendGroup group) {
  trend_samples_.clear();
  // A failed query must not leave an earlier chart's samples marked as corrected.
  corrected_samples_.clear();
  Reporting("", [&] {
    std::vector<int> samples;
    ForEachRow(
        Sql("select distinct TrendSampleNos {} and TrendSampleNos is not null", RowsOf(key, group)),
        [&](const Row& row) {
          const std::vector<int> run = ParseTrendSampleNos(row[0].Text());
          samples.insert(samples.end(), run.begin(), run.end());
        });
    trend_samples_ = std::move(samples);
  });
  Reporting("", [&] {
    corrected_samples_ = Query(
        Sql("select distinct SampleNo {} and CorrectiveAction is not null", RowsOf(key, group)),
        [](const Row& row) { return row[0].Int(); });
  });
}

bool SampleLists::InTrend(int sample_no) const { return Holds(trend_samples_, sample_no); }

bool SampleLists::IsCorrected(int sample_no) const { return Holds(corrected_samples_, sample_no); }

}  // namespace spc
