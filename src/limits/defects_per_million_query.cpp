/*
 * Estimates the defects per million of a normal process from its tolerance limits. Each limit
 * becomes a z, the z values within the table are looked up together in one query, and the two tail
 * percentages are combined into the result.
 */
#include "limits/defects_per_million_query.h"

#include <vector>

#include "statistics/defects_per_million.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

// The rows of the standard normal table that hold the keys.
NormalTable ReadRows(const std::vector<ZTableKey>& keys) {
  std::vector<Sql> conditions;
  conditions.reserve(keys.size());
  for (const ZTableKey& key : keys) conditions.push_back(Sql("Z = {} and X = {}", key.Z, key.X));
  NormalTable table;
  ForEachRow(Sql("select Z, X, StdNormalProb from ZValue where {}", Join(conditions, " or ")),
             [&](const Row& row) {
               // An empty probability is handed on as missing, not as 0, so that tail can be
               // computed instead.
               table.Add(row[0].Number(), row[1].Number(), row[2].OptionalNumber());
             });
  return table;
}

}  // namespace

double DefectPerMillion(std::optional<float> usl, std::optional<float> lsl, double mean,
                        double sigma) {
  const std::optional<LimitZ> z = LimitZOf(usl, lsl, mean, sigma);
  if (!z) return 0;
  const auto looked_up = [](std::optional<double> side) { return side && WithinTable(*side); };
  std::vector<ZTableKey> keys;
  for (const std::optional<double> side : {z->upper, z->lower}) {
    if (looked_up(side)) keys.push_back(ZTableKeyOf(*side));
  }
  // Without keys the query is skipped, since its where clause would have no condition.
  const NormalTable table =
      keys.empty() ? NormalTable() : Reporting("", [&] { return ReadRows(keys); });
  const auto tail = [&](std::optional<double> side) {
    return side ? UpperTailPercent(*side, table) : 0.0;
  };
  return DefectsPerMillion(tail(z->upper), tail(z->lower));
}

}  // namespace spc
