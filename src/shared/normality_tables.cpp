/*
 * Gathers the normality figures from four tables in turn. The company's row is read before the
 * chi-square table, because its confidence level decides which critical values are kept; without a
 * level that table is not read.
 */
#include "shared/normality_tables.h"

#include <cmath>

#include "shared/query.h"

namespace spc {

NormalityTables ReadNormalityTables() {
  NormalityTables tables;
  ForEachRow(Sql("select Z, X, StdNormalProb from ZValue"), [&](const Row& row) {
    tables.normal.Add(row[0].Number(), row[1].Number(), row[2].OptionalNumber());
  });
  if (const std::optional<Record> company =
          FirstRow(Sql("select ConfidenceLevel, NonNormalityType from Company"))) {
    tables.confidence_level = (*company)[0].OptionalNumber();
    tables.non_normality_type = (*company)[1].Text().trimmed();
  }
  if (tables.confidence_level) {
    // The levels are stored with up to three decimals.
    constexpr double kSameLevel = 1e-9;
    ForEachRow(Sql("select DegreeOfFreedom, ConfidenceLevel, ChiSquareVal from ChiSquare "
                   "where ChiSquareVal is not null"),
               [&](const Row& row) {
                 // The tolerance is needed because a stored 0.05 may not come back as exactly the
                 // same double. Levels of three decimals lie at least 0.001 apart, so it cannot
                 // mix two of them.
                 if (std::abs(row[1].Number() - *tables.confidence_level) < kSameLevel) {
                   tables.critical_by_freedom[row[0].Int()] = row[2].Number();
                 }
               });
  }
  const std::optional<Record> constants =
      FirstRow(Sql("select D2 from StatsConstants where SampleSize = 2"));
  if (constants) tables.d2 = (*constants)[0].OptionalNumber();
  return tables;
}

}  // namespace spc
