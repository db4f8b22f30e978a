/*
 * Measures the shape of a set of readings: skewness, excess kurtosis and the share in each
 * one-sigma band about the mean. The first two sum powers of standardised readings with
 * compensation and round once at the end. The bands instead compare raw readings with bounds,
 * through a tolerance that absorbs floating-point noise.
 */
#include "statistics/distribution_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"
#include "statistics/compensated_sum.h"

namespace spc {
namespace {

double SumOfPowers(std::span<const double> readings, double centre, double sigma, int power) {
  CompensatedSum sum;
  for (const double reading : readings) sum.Add(StandardisedPower(reading, centre, sigma, power));
  return sum.Total();
}

// 0 for a divisor of 0.
double Ratio(double numerator, double divisor) { return divisor == 0 ? 0 : numerator / divisor; }

// -1, 0 or 1 as x lies below, on or above the bound mean + offset, read to 15 significant digits of
// the largest of x, the mean and the offset: the double nearest 1000000.3 lies a hair beyond the
// double nearest 1000000.2 + 0.1, and 0.9 - 3 * 0.3 a hair above 0.
int SideOf(double x, double mean, double offset) {
  constexpr double kFifteenDigits = 5e-15;
  const double bound = mean + offset;
  const double scale = std::max({std::abs(x), std::abs(mean), std::abs(offset)});
  // Inclusive, so that x, mean and offset all being 0 still counts as on the bound.
  if (std::abs(x - bound) <= kFifteenDigits * scale) return 0;
  return x < bound ? -1 : 1;
}

}  // namespace

double StandardisedPower(double reading, double centre, double sigma, int power) {
  if (sigma == 0) return 0;
  return std::pow((reading - centre) / sigma, power);
}

double SampleSkewness(std::span<const double> readings, double centre, double sigma, int decimals) {
  const double n = static_cast<double>(readings.size());
  // One or two readings make the divisor 0, so the result is 0.
  return RoundTo(Ratio(n * SumOfPowers(readings, centre, sigma, 3), (n - 1) * (n - 2)), decimals);
}

double SampleExcessKurtosis(std::span<const double> readings, double centre, double sigma,
                            int decimals) {
  // Without this return the count term would be 3 / 6 for no readings, giving -0.5.
  if (readings.empty()) return 0;
  const double n = static_cast<double>(readings.size());
  const double peak =
      Ratio((n + 1) * n * SumOfPowers(readings, centre, sigma, 4), (n - 1) * (n - 2) * (n - 3));
  // Both terms come out 0 for one to three readings; for 4 this one is 27 / 2 = 13.5.
  const double count_term = Ratio(3 * (n - 1) * (n - 1), (n - 2) * (n - 3));
  return RoundTo(peak - count_term, decimals);
}

SigmaBands SigmaBandsOf(std::span<const double> readings, double mean, double sigma, int decimals) {
  if (readings.empty()) return {};
  int above[3] = {};
  int below[3] = {};
  for (const double x : readings) {
    for (int k = 0; k < 3; ++k) {
      // A band excludes its inner edge and includes its outer one, so a reading on a shared edge
      // counts once. With mean 10 and sigma 2, 12 falls in the first band above, 12.5 in the
      // second, and 10 or 16.5 in none.
      if (SideOf(x, mean, k * sigma) > 0 && SideOf(x, mean, (k + 1) * sigma) <= 0) ++above[k];
      if (SideOf(x, mean, -k * sigma) < 0 && SideOf(x, mean, -(k + 1) * sigma) >= 0) ++below[k];
    }
  }
  const auto percent = [&](int count) {
    return RoundTo(count * 100.0 / static_cast<double>(readings.size()), decimals);
  };
  return {percent(above[0]), percent(above[1]), percent(above[2]),
          percent(below[0]), percent(below[1]), percent(below[2])};
}

}  // namespace spc
