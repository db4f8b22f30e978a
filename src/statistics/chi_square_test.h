// Whether readings may be taken as normal, by the chi-square test of equal classes of z.
#pragma once

#include <map>
#include <span>

#include "statistics/normal_table.h"

namespace spc {

// 0 not normal, 1 normal, 2 the test cannot be made.
enum class Normality { kNotNormal = 0, kNormal = 1, kNotTestable = 2 };

struct ChiSquareOutcome {
  Normality result = Normality::kNotTestable;
  double statistic = 0;
  int classes = 0;  // Those left once the classes expecting fewer than 5 readings are pooled.
  int degrees_of_freedom = 0;
  double mean = 0;  // Of the readings, unrounded.
};

// The readings are standardised by their mean and `sigma`, and the range of z is cut into as many
// equal classes as a histogram of that many readings has; the first and last classes take the open
// tails beyond the range. A class expecting fewer than 5 readings is pooled with a neighbour. With
// the mean and the deviation estimated, the degrees of freedom are classes - 3. `critical` holds
// the critical values at the installation's level by degrees of freedom; without one (as for fewer
// than one degree of freedom) the test cannot be made.
ChiSquareOutcome ChiSquareTest(std::span<const double> readings, double sigma,
                               const NormalTable& table, const std::map<int, double>& critical);

}  // namespace spc
