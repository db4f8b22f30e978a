/*
 * Finds a parameter in the engine's table by its code and restores just its sigma, or else files
 * the engine's current figures under that code.
 */
#include "charttables/offline_figures.h"

#include <algorithm>

#include "shared/job_tables.h"
#include "engine/offline_stats_table.h"

namespace spc {

void ListOfflineFigures(ChartEngineState& state, const QString& part_para_code) {
  std::vector<OfflineStatsRecord>& table = state.OfflineStatsTable;
  const auto listed = std::ranges::find_if(table, [&](const OfflineStatsRecord& record) {
    return SameParameterCode(record.PartParaCode, part_para_code);
  });
  if (listed != table.end()) {
    state.results.SigmaRBarByD2 = listed->SigmaRBarByD2;
    return;
  }
  OfflineStatsRecord figures = OfflineStatsOf(state);
  figures.PartParaCode = part_para_code;
  if (table.empty()) table.emplace_back();
  // The last element is kept empty for this step: after one parameter the table holds two
  // elements.
  table.back() = figures;
  table.emplace_back();
}

}  // namespace spc
