/*
 * Reads chart constants by sample size. The functions differ in what a size without a row gives:
 * nothing, zeros or, for individuals, the constants of size 2.
 */
#include "shared/stats_constants.h"

#include "shared/query.h"

namespace spc {

std::optional<ChartConstants> ReadStatsConstants(int sample_size) {
  const std::optional<Record> row =
      FirstRow(Sql("select A2, D3, D4, D2, B3, B4, E2, A3, A2Median from StatsConstants where "
                   "SampleSize = {}",
                   sample_size));
  if (!row) return std::nullopt;
  const Record& constants = *row;
  // Fields are taken by their place in the select list, whose order differs from the structure's:
  // A3 is at index 7. A column added in the middle shifts the indexes after it.
  return ChartConstants{.a2 = constants[0].Number(),
                        .d3 = constants[1].Number(),
                        .d4 = constants[2].Number(),
                        .d2 = constants[3].Number(),
                        .a3 = constants[7].Number(),
                        .b3 = constants[4].Number(),
                        .b4 = constants[5].Number(),
                        .e2 = constants[6].Number(),
                        .a2_median = constants[8].Number()};
}

ChartConstants FetchStatsConstants(int sample_size) {
  return ReadStatsConstants(sample_size).value_or(ChartConstants{});
}

ChartConstants IndividualsConstants() {
  return ReadStatsConstants(1).value_or(FetchStatsConstants(2));
}

}  // namespace spc
