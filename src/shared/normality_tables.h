// What the normality tests and the capability of readings that are not normal read of the
// quality database: the standard normal table, the chi-square critical values at the company's
// level, its method for readings that are not normal, and d2 of subgroups of two.
#pragma once

#include <QString>

#include <map>
#include <optional>

#include "statistics/normal_table.h"

namespace spc {

struct NormalityTables {
  NormalTable normal;
  std::optional<double> confidence_level;     // The company's, such as 0.05.
  std::map<int, double> critical_by_freedom;  // Chi-square at that level.
  QString non_normality_type;                 // "N" non-parametric, "B" Box-Cox; trimmed.
  std::optional<double> d2;                   // Of subgroups of two.
};

// Each table once. A level without chi-square rows leaves the critical values empty.
NormalityTables ReadNormalityTables();

}  // namespace spc
