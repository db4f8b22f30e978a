#include "statistics/standard_deviation.h"

#include <cmath>

namespace spc {

double StandardDeviation(std::span<const double> values) {
  const auto n = values.size();
  if (n < 2) return 0;
  // Shifting by the first value keeps the differences small, where a double holds them exactly.
  const double shift = values.front();
  double sum = 0;
  for (const double value : values) sum += value - shift;
  const double mean = sum / static_cast<double>(n);
  double squares = 0;
  for (const double value : values) {
    const double deviation = value - shift - mean;
    squares += deviation * deviation;
  }
  return std::sqrt(squares / static_cast<double>(n - 1));
}

}  // namespace spc
