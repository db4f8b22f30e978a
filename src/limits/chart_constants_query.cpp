/*
 * Reads one row of control-chart constants for a subgroup size and hands it out as a struct, or
 * copies it over the caller's constants.
 */
#include "limits/chart_constants_query.h"

#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {

std::optional<ChartConstants> ReadChartConstants(int sample_size) {
  const auto row =
      FirstRow(Sql("select A2, D3, D4, D2, A3, B3, B4, E2, A2Median from StatsConstants where "
                   "SampleSize = {}",
                   sample_size));
  if (!row) return std::nullopt;
  // Column numbers follow the order of the select list, so the two must change together.
  const auto constant = [&](int column) { return (*row)[column].OptionalNumber().value_or(0); };
  return ChartConstants{.a2 = constant(0),
                        .d3 = constant(1),
                        .d4 = constant(2),
                        .d2 = constant(3),
                        .a3 = constant(4),
                        .b3 = constant(5),
                        .b4 = constant(6),
                        .e2 = constant(7),
                        .a2_median = constant(8)};
}

void PopulateConstants(int sample_size, ChartConstants& constants) {
  if (sample_size <= 1) return;
  Reporting("", [&] {
    // Assigned only after a complete read, so a missing row leaves the caller's constants
    // untouched.
    if (const auto read = ReadChartConstants(sample_size)) constants = *read;
  });
}

}  // namespace spc
