// Whether readings may be taken as normal, by the Anderson-Darling statistic.
#pragma once

#include <span>

#include "statistics/chi_square_test.h"
#include "statistics/normal_table.h"

namespace spc {

struct AndersonDarlingOutcome {
  Normality result = Normality::kNotNormal;  // Never kNotTestable.
  double statistic = 0;                      // A^2.
  double critical = 0;                       // 0.752 / (1 + 0.75 / n + 2.25 / n^2).
  double mean = 0;                           // Of the readings, unrounded.
};

// The readings are sorted and standardised by their mean and `sigma`; Phi comes from the table at
// z rounded to two decimals. Where the table holds no probability, or one of 0 or 1 that would
// drop a term or leave no logarithm, Phi is computed and held inside [1e-13, 1 - 1e-13]. Normal
// when A^2 lies below the critical value.
AndersonDarlingOutcome AndersonDarling(std::span<const double> readings, double sigma,
                                       const NormalTable& table);

}  // namespace spc
