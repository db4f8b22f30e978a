#include "limits/defects_per_million_query.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "statistics/defects_per_million.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

struct TableRow {
  double Z = 0;
  double X = 0;
  double probability = 0;
};

bool SameKey(const TableRow& row, const ZTableKey& key) {
  // The table's keys are written with one and two decimals.
  constexpr double kTolerance = 1e-9;
  return std::abs(row.Z - key.Z) < kTolerance && std::abs(row.X - key.X) < kTolerance;
}

std::vector<TableRow> ReadRows(const std::vector<ZTableKey>& keys) {
  std::vector<Sql> conditions;
  conditions.reserve(keys.size());
  for (const ZTableKey& key : keys) conditions.push_back(Sql("Z = {} and X = {}", key.Z, key.X));
  return Query(
      Sql("select Z, X, StdNormalProb from ZValue where ({}) and StdNormalProb is not null",
          Join(conditions, " or ")),
      [](const Row& row) {
        return TableRow{row[0].Number(), row[1].Number(), row[2].Number()};
      });
}

// For Z 0 the smaller of the two rows belongs to -X, the larger to +X.
std::optional<double> ProbabilityOf(const std::vector<TableRow>& rows, const ZTableKey& key) {
  std::optional<double> found;
  for (const TableRow& row : rows) {
    if (!SameKey(row, key)) continue;
    if (key.Z != 0) return row.probability;
    found = !found ? row.probability
                   : (key.negative ? std::min(*found, row.probability)
                                   : std::max(*found, row.probability));
  }
  return found;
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
  const std::vector<TableRow> rows =
      keys.empty() ? std::vector<TableRow>() : Reporting("", [&] { return ReadRows(keys); });
  const auto tail = [&](std::optional<double> side) {
    if (!side) return 0.0;
    return UpperTailPercent(
        *side, looked_up(side) ? ProbabilityOf(rows, ZTableKeyOf(*side)) : std::nullopt);
  };
  return DefectsPerMillion(tail(z->upper), tail(z->lower));
}

}  // namespace spc
