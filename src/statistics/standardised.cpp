/*
 * Averages readings through their differences from the first one, and scales readings to z values
 * with a mean and sigma that the caller supplies.
 */
#include "statistics/standardised.h"

#include "platform/rounding.h"
#include "statistics/compensated_sum.h"

namespace spc {

double MeanOf(std::span<const double> readings) {
  if (readings.empty()) return 0;
  // Differences from the first reading are exact for readings of like size.
  const double shift = readings.front();
  CompensatedSum sum;
  for (const double reading : readings) sum.Add(reading - shift);
  return shift + sum.Total() / static_cast<double>(readings.size());
}

std::vector<double> Standardised(std::span<const double> readings, double mean, double sigma) {
  constexpr int kDecimals = 13;
  std::vector<double> z(readings.size(), 0);
  // Returning before the division keeps infinities and NaN out, with one 0 per reading.
  if (sigma == 0) return z;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    z[i] = RoundTo((readings[i] - mean) / sigma, kDecimals);
  }
  return z;
}

}  // namespace spc
