#include "statistics/distribution_shape.h"

#include <cmath>

#include "platform/rounding.h"

namespace spc {
namespace {

double SumOfPowers(std::span<const double> readings, double centre, double sigma, int power) {
  double sum = 0;
  for (const double reading : readings) sum += StandardisedPower(reading, centre, sigma, power);
  return sum;
}

// 0 for a divisor of 0.
double Ratio(double numerator, double divisor) { return divisor == 0 ? 0 : numerator / divisor; }

}  // namespace

double StandardisedPower(double reading, double centre, double sigma, int power) {
  if (sigma == 0) return 0;
  return std::pow((reading - centre) / sigma, power);
}

double SampleSkewness(std::span<const double> readings, double centre, double sigma, int decimals) {
  const double n = static_cast<double>(readings.size());
  return RoundTo(Ratio(n * SumOfPowers(readings, centre, sigma, 3), (n - 1) * (n - 2)), decimals);
}

double SampleExcessKurtosis(std::span<const double> readings, double centre, double sigma,
                            int decimals) {
  if (readings.empty()) return 0;
  const double n = static_cast<double>(readings.size());
  const double peak =
      Ratio((n + 1) * n * SumOfPowers(readings, centre, sigma, 4), (n - 1) * (n - 2) * (n - 3));
  const double count_term = Ratio(3 * (n - 1) * (n - 1), (n - 2) * (n - 3));
  return RoundTo(peak - count_term, decimals);
}

SigmaBands SigmaBandsOf(std::span<const double> readings, double mean, double sigma, int decimals) {
  if (readings.empty()) return {};
  int above[3] = {};
  int below[3] = {};
  for (const double x : readings) {
    for (int k = 0; k < 3; ++k) {
      if (x > mean + k * sigma && x <= mean + (k + 1) * sigma) ++above[k];
      if (x < mean - k * sigma && x >= mean - (k + 1) * sigma) ++below[k];
    }
  }
  const auto percent = [&](int count) {
    return RoundTo(count * 100.0 / static_cast<double>(readings.size()), decimals);
  };
  return {percent(above[0]), percent(above[1]), percent(above[2]),
          percent(below[0]), percent(below[1]), percent(below[2])};
}

}  // namespace spc
