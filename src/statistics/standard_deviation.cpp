#include "statistics/standard_deviation.h"

#include <cmath>

#include "statistics/compensated_sum.h"

namespace spc {

double StandardDeviation(std::span<const double> values) {
  const auto n = values.size();
  if (n < 2) return 0;
  // Shifting by the first value keeps the differences small, where a double holds them exactly.
  const double shift = values.front();
  CompensatedSum sum;
  for (const double value : values) sum.Add(value - shift);
  const double mean = sum.Total() / static_cast<double>(n);
  CompensatedSum squares;
  for (const double value : values) {
    const double deviation = value - shift - mean;
    squares.Add(deviation * deviation);
  }
  return std::sqrt(squares.Total() / static_cast<double>(n - 1));
}

}  // namespace spc
