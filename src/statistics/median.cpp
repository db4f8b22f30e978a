/*
 * Sorts a copy, so the caller's values keep their order, then takes the middle: 4, 1, 3, 2 give
 * 2.5.
 */
#include "statistics/median.h"

#include <algorithm>
#include <vector>

namespace spc {

double Median(std::span<const double> values) {
  if (values.empty()) return 0;
  std::vector<double> sorted(values.begin(), values.end());
  std::ranges::sort(sorted);
  const auto middle = sorted.size() / 2;
  if (sorted.size() % 2 == 1) return sorted[middle];
  return (sorted[middle - 1] + sorted[middle]) / 2;
}

}  // namespace spc
