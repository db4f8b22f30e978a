/*
 * Selects the samples a chart marks in red and blue and answers, point by point, whether a sample
 * is in either list. CorrectiveActionKeyOf turns the job into a key, RowsOf turns the key into one
 * shared "from ... where" clause, and the two Colouring functions put their own select in front of
 * it and fill the lists held in AuxiliaryEngine. The ColourSample functions read those lists, so
 * they answer for the key and trend group of the latest fill.
 */
#include "charts/common/sample_lists.h"

#include <QStringList>

#include <algorithm>

#include "platform/date_text.h"
#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

// The two lists share no number and together cover 1 to 25; a row with any other Trend belongs to
// neither group, so a new trend number has to be added to one of them.
Sql GroupCondition(TrendGroup group) {
  return group == TrendGroup::kAverage
             ? Sql("Trend in (1, 2, 4, 5, 8, 9, 12, 14, 15, 16, 17, 18, 19)")
             : Sql("Trend in (3, 6, 7, 10, 11, 13, 20, 21, 22, 23, 24, 25)");
}

// A key that the job lacks, such as its batch, matches a row that another system left without one.
Sql RowsOf(const CorrectiveActionKey& key, TrendGroup group, bool history) {
  return Sql("from {} where {} = {} and JobSerialNo = {} and PartParaCode = {} and {} and {}",
             TableName(JobTable::kCorrectiveAction, history), StoredDateOf(Sql("WorkOrderDate")),
             key.WorkOrderDate, key.JobSerialNo, key.PartParaCode,
             SameKeyTexts({{"PartNo", key.PartNo},
                           {"WorkOrderNo", key.WorkOrderNo},
                           {"ProcessCode", key.ProcessCode},
                           {"MachineNo", key.MachineNo},
                           {"BatchNo", key.BatchNo}}),
             GroupCondition(group));
}

bool Holds(const SampleList& samples, int sample_no) {
  return std::ranges::find(samples, sample_no) != samples.end();
}

}  // namespace

CorrectiveActionKey CorrectiveActionKeyOf(const ChartJob& job) {
  return {.WorkOrderDate = ParseStoredDate(job.WorkOrderDate.trimmed().toStdString()),
          .JobSerialNo = job.JobSerialNo,
          .PartParaCode = job.PartParaCode,
          .PartNo = job.PartNo,
          .WorkOrderNo = job.WorkOrderNo,
          .ProcessCode = job.ProcessCode,
          .MachineNo = job.MachineNo,
          .BatchNo = job.BatchNo};
}

std::vector<int> ParseTrendSampleNos(const QString& text) {
  std::vector<int> samples;
  for (const QString& piece : text.split(u',')) {
    // The stored text ends in a comma, so "12,13,14," splits into four pieces, the last one empty;
    // without this skip every stored run would count as a type mismatch.
    if (piece.trimmed().isEmpty()) continue;
    bool whole = false;
    const int sample_no = piece.trimmed().toInt(&whole);
    if (!whole) throw Error(ErrorNumber::kTypeMismatch);
    samples.push_back(sample_no);
  }
  return samples;
}

void ColouringTrends(AuxiliaryEngine& lists, const CorrectiveActionKey& key, TrendGroup group) {
  lists.red_samples.clear();
  const Sql rows = RowsOf(key, group, lists.HistoryChart);
  Reporting("", [&] {
    // Collected apart and moved over only at the end, so a piece that fails to parse halfway
    // through the rows leaves the red list empty rather than partly filled.
    SampleList samples;
    ForEachRow(Sql("select distinct TrendSampleNos {} and TrendSampleNos is not null", rows),
               [&](const Row& row) {
                 const std::vector<int> run = ParseTrendSampleNos(row[0].Text());
                 // "distinct" compares whole texts, so the runs "3,4," and "4,5," both arrive and
                 // sample 4 is listed twice. That does no harm, as the list is only searched for
                 // membership.
                 samples.insert(samples.end(), run.begin(), run.end());
               });
    lists.red_samples = std::move(samples);
  });
}

void ColouringTrendsBlue(AuxiliaryEngine& lists, const CorrectiveActionKey& key, TrendGroup group) {
  // A failed query must not leave an earlier chart's samples marked as corrected.
  lists.blue_samples.clear();
  const Sql rows = RowsOf(key, group, lists.HistoryChart);
  Reporting("", [&] {
    lists.blue_samples =
        Query(Sql("select distinct SampleNo {} and CorrectiveAction is not null", rows),
              [](const Row& row) { return row[0].Int(); });
  });
}

bool ColourSampleRed(const AuxiliaryEngine& lists, int sample_no) {
  return Holds(lists.red_samples, sample_no);
}

bool ColourSampleBlue(const AuxiliaryEngine& lists, int sample_no) {
  return Holds(lists.blue_samples, sample_no);
}

}  // namespace spc
