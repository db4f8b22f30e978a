// Two data sets whose shape and normality were worked out apart from the library, and a standard
// normal table like the one the quality database ships.
#pragma once

#include <cmath>
#include <vector>

#include "statistics/normal_table.h"

namespace spc {

// Mean 10.005, standard deviation 0.195946.
inline const std::vector<double> kNearlyNormal = {9.8,  10.1, 9.9,  10.0, 10.2, 9.7,  10.3,
                                                  10.0, 9.9,  10.1, 10.0, 9.8,  10.2, 10.1,
                                                  9.9,  10.0, 10.4, 9.6,  10.0, 10.1};
// Mean 2.4, standard deviation 1.853872; a long right tail.
inline const std::vector<double> kSkewed = {1.2, 1.5, 1.1, 2.8, 1.9, 1.3, 4.6, 1.0, 2.2, 1.4,
                                            3.5, 1.7, 1.2, 6.1, 1.6, 2.0, 1.1, 2.5, 1.3, 8.0};

// Phi to nine decimals for z from -4.99 to 4.99, keyed as the database keys it.
inline NormalTable NineDigitNormalTable() {
  NormalTable table;
  for (int tenths = -49; tenths <= 49; ++tenths) {
    for (int digit = 0; digit <= 9; ++digit) {
      const auto phi = [](double z) {
        return std::round(0.5 * std::erfc(-z / std::sqrt(2.0)) * 1e9) / 1e9;
      };
      const double Z = tenths / 10.0;
      const double X = digit / 100.0;
      table.Add(Z, X, phi(tenths < 0 ? Z - X : Z + X));
      if (tenths == 0) table.Add(Z, X, phi(-X));
    }
  }
  return table;
}

}  // namespace spc
