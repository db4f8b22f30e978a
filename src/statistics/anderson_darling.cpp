/*
 * Judges normality by comparing both tails of the sorted z values with the standard normal curve.
 * The sum relies on the ascending sort, since step i pairs the i-th smallest reading with the i-th
 * largest. Empty input keeps the default outcome, so it reads as not normal.
 */
#include "statistics/anderson_darling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rounding.h"
#include "statistics/standardised.h"

namespace spc {
namespace {

constexpr int kDecimals = 13;
constexpr double kNearestToZeroOrOne = 1e-13;

double PhiOf(double z, const NormalTable& table) {
  return std::clamp(table.Phi(z), kNearestToZeroOrOne, 1 - kNearestToZeroOrOne);
}

}  // namespace

AndersonDarlingOutcome AndersonDarling(std::span<const double> readings, double sigma,
                                       const NormalTable& table) {
  AndersonDarlingOutcome outcome;
  if (readings.empty()) return outcome;
  std::vector<double> sorted(readings.begin(), readings.end());
  std::ranges::sort(sorted);
  outcome.mean = MeanOf(sorted);
  const std::vector<double> z = Standardised(sorted, outcome.mean, sigma);
  std::vector<double> phi;
  phi.reserve(z.size());
  for (const double value : z) phi.push_back(PhiOf(value, table));
  const std::size_t n = sorted.size();
  const double count = static_cast<double>(n);
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double low_tail = RoundTo(std::log(phi[i]), kDecimals);
    const double high_tail = RoundTo(std::log(1 - phi[n - 1 - i]), kDecimals);
    // Both logarithms are at most 0, so the negative weight makes each term 0 or more; for 5
    // readings the weights run from -0.2 to -1.8.
    sum +=
        RoundTo((low_tail + high_tail) * (-(2.0 * static_cast<double>(i) + 1) / count), kDecimals);
  }
  outcome.statistic = sum - count;
  // For 10 readings this is 0.752 / 1.0975, about 0.685.
  outcome.critical = 0.752 / (1 + 0.75 / count + 2.25 / (count * count));
  // A tie counts as not normal.
  outcome.result =
      outcome.statistic < outcome.critical ? Normality::kNormal : Normality::kNotNormal;
  return outcome;
}

}  // namespace spc
