/*
 * Builds a record from the engine's state and stores it in the next-to-last slot of a table; the
 * slot that is last at the time of a write stays untouched.
 */
#include "engine/offline_stats_table.h"

#include "platform/error.h"
#include "platform/number_text.h"
#include "shared/job_tables.h"

namespace spc {
namespace {

void WriteBeforeLast(std::vector<OfflineStatsRecord>& table, const OfflineStatsRecord& record) {
  if (table.size() < 2) throw Error(ErrorNumber::kOutOfRange);
  table[table.size() - 2] = record;
}

}  // namespace

OfflineStatsRecord OfflineStatsOf(const ChartEngineState& state) {
  return {.PartParaCode = state.job.PartParaCode,
          .LCL = state.upper_scale.lcl(),
          .UCL = state.upper_scale.ucl(),
          .SigmaRBarByD2 = state.results.SigmaRBarByD2,
          .AbsNominalVal = state.limits.AbsNominalVal,
          .StdDevValue = state.limits.StdDev,
          .PercentInsp = state.limits.PercentInsp,
          .XDoubleBar = ParseNumber(state.limits.XDoubleBar).value_or(0)};
}

void OfflineDeleteUpdateArray(std::vector<OfflineStatsRecord>& table,
                              const OfflineStatsRecord& record, const QString& flag, bool listed) {
  // Must come before the subtraction below, which is unsigned and would wrap for an empty table.
  if (table.empty()) throw Error(ErrorNumber::kOutOfRange);
  const size_t passes = table.size() - 1;
  for (size_t i = 0; i < passes && !listed; ++i) {
    listed = SameParameterCode(table[i].PartParaCode, record.PartParaCode);
  }
  if (!listed) return;
  if (flag != u"Y") {
    WriteBeforeLast(table, record);
    return;
  }
  // The count was fixed before the table grows, so the loop ends. With four elements it is 3: the
  // writes hit indices 2, 3 and 4, and the table ends with six elements.
  for (size_t pass = 0; pass < passes; ++pass) {
    if (pass > 0) table.emplace_back();
    WriteBeforeLast(table, record);
  }
}

}  // namespace spc
