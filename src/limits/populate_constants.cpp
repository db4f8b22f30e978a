/*
 * Refreshes the chart engine's constants for a subgroup size and keeps the old ones when none are
 * found.
 */
#include "limits/populate_constants.h"

#include "shared/reporting.h"
#include "shared/stats_constants.h"

namespace spc {

void PopulateConstants(int sample_size, ChartConstants& constants) {
  if (sample_size <= 1) return;
  Reporting("", [&] {
    if (const auto read = ReadStatsConstants(sample_size)) constants = *read;
  });
}

}  // namespace spc
