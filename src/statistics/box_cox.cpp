#include "statistics/box_cox.h"

#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/compensated_sum.h"
#include "statistics/standard_deviation.h"
#include "statistics/standardised.h"

namespace spc {
namespace {

constexpr double kLowestLambda = -10;
constexpr double kHighestLambda = 10;
constexpr double kScanStep = 0.5;
constexpr int kSearchBits = 40;

bool NearestWholeIsOdd(double lambda) {
  return std::fmod(std::abs(std::nearbyint(lambda)), 2) == 1;
}

// The lower limit drops out where the transform would turn it about or cannot take it.
bool CarriesLowerLimit(double lsl, double lambda) {
  if (lsl <= 0 && lambda <= 0) return false;
  return !(lsl < 0 && !NearestWholeIsOdd(lambda));
}

// The transform T(x) = (x^lambda - 1) / lambda (ln x at lambda 0), with the power of a negative x
// negated when the whole number nearest lambda is odd, taken on the scale of g, the geometric mean
// of the readings: T(x) = g^lambda S(x) + (g^lambda - 1) / lambda, where S(x) = expm1(lambda d) /
// lambda (d itself at lambda 0) for d = ln|x| - ln g. The likelihood and the indices, made of
// ratios of differences, come out the same on this scale, and readings far from 0 keep the digits
// that x^lambda - 1 would cancel. Minus infinity for 0 at lambda 0 or less.
double ScaledTransform(double x, double lambda, double log_g) {
  if (lambda == 0) return std::log(x) - log_g;
  const double d = std::log(std::abs(x)) - log_g;
  if (x < 0 && NearestWholeIsOdd(lambda)) return (-std::exp(lambda * d) - 1) / lambda;
  return std::expm1(lambda * d) / lambda;
}

// ln g, the mean logarithm of the readings above 0, and how many those are.
struct GeometricScale {
  double log_mean = 0;
  double above_zero = 0;
};

GeometricScale ScaleOf(std::span<const double> readings) {
  std::vector<double> logs;
  for (const double x : readings) {
    if (x != 0) logs.push_back(std::log(std::abs(x)));
  }
  return {MeanOf(logs), static_cast<double>(logs.size())};
}

double MeanMovingRange(std::span<const double> values) {
  if (values.size() < 2) return 0;
  CompensatedSum sum;
  for (std::size_t i = 1; i < values.size(); ++i) sum.Add(std::abs(values[i] - values[i - 1]));
  return sum.Total() / static_cast<double>(values.size() - 1);
}

// The limits that the transform carries, on its scale; a one-sided parameter keeps its side.
Tolerance TransformedTolerance(const SpecificationLimits& limits, double shift, double lambda,
                               double log_g) {
  const auto carried = [&](std::optional<double> limit, bool lower) -> std::optional<double> {
    if (!limit || (lower && !CarriesLowerLimit(*limit + shift, lambda))) return std::nullopt;
    const double transformed = ScaledTransform(*limit + shift, lambda, log_g);
    return std::isfinite(transformed) ? std::optional(transformed) : std::nullopt;
  };
  const std::optional<double> lower =
      limits.sides == Sides::kUpperOnly ? std::nullopt : carried(limits.lsl, true);
  const std::optional<double> upper =
      limits.sides == Sides::kLowerOnly ? std::nullopt : carried(limits.usl, false);
  Tolerance tolerance{.lower = lower.value_or(0), .upper = upper.value_or(0)};
  if (lower && upper) {
    tolerance.sides = Sides::kBoth;
  } else if (lower || upper) {
    tolerance.sides = lower ? Sides::kLowerOnly : Sides::kUpperOnly;
  }
  return tolerance;
}

// L(lambda) = -(n/2) ln s2(lambda) + (lambda - 1) sum ln x, where s2 is the variance (divisor n)
// of the transformed readings, ln s2 is taken as 0 when s2 is 0, and a reading of 0 adds nothing
// to the sum. On the scale of g, s2 = g^(2 lambda) var(S). Not finite where a power of 0 is.
double BoxCoxLogLikelihood(std::span<const double> readings, const GeometricScale& scale,
                           double lambda) {
  const double n = static_cast<double>(readings.size());
  std::vector<double> scaled;
  scaled.reserve(readings.size());
  for (const double x : readings) scaled.push_back(ScaledTransform(x, lambda, scale.log_mean));
  const double mean = MeanOf(scaled);
  CompensatedSum squares;
  for (const double value : scaled) squares.Add((value - mean) * (value - mean));
  const double variance = squares.Total() / n;
  const double log_variance = variance == 0 ? 0 : 2 * lambda * scale.log_mean + std::log(variance);
  return -(n / 2) * log_variance + (lambda - 1) * scale.above_zero * scale.log_mean;
}

}  // namespace

std::optional<double> BoxCoxLambda(std::span<const double> readings) {
  if (readings.empty()) return std::nullopt;
  const GeometricScale scale = ScaleOf(readings);
  const auto likelihood = [&](double lambda) {
    return BoxCoxLogLikelihood(readings, scale, lambda);
  };
  std::optional<double> best;
  double best_value = -std::numeric_limits<double>::infinity();
  for (double lambda = kLowestLambda; lambda <= kHighestLambda; lambda += kScanStep) {
    const double value = likelihood(lambda);
    if (std::isfinite(value) && value > best_value) {
      best = lambda;
      best_value = value;
    }
  }
  if (!best) return std::nullopt;
  const auto loss = [&](double lambda) {
    const double value = likelihood(lambda);
    return std::isfinite(value) ? -value : std::numeric_limits<double>::max();
  };
  const auto [lambda, value] = boost::math::tools::brent_find_minima(
      loss, std::max(*best - kScanStep, kLowestLambda), std::min(*best + kScanStep, kHighestLambda),
      kSearchBits);
  return -value > best_value ? lambda : *best;
}

BoxCoxIndices BoxCoxCapability(std::span<const double> readings, const SpecificationLimits& limits,
                               double abs_nominal, double setting_value, std::optional<double> d2) {
  BoxCoxIndices indices;
  const bool negative = std::ranges::any_of(readings, [](double x) { return x < 0; });
  const double shift = negative && setting_value == 0 ? abs_nominal : 0;
  std::vector<double> work;
  for (const double x : readings) work.push_back(x + shift);
  if (std::ranges::any_of(work, [](double x) { return x < 0; })) {
    indices.result = BoxCoxResult::kNegativeData;
    return indices;
  }
  const std::optional<double> lambda = BoxCoxLambda(work);
  if (!lambda) return indices;
  indices.result = BoxCoxResult::kDone;
  indices.lambda = *lambda;
  const double log_g = ScaleOf(work).log_mean;
  std::vector<double> transformed;
  transformed.reserve(work.size());
  for (const double x : work) transformed.push_back(ScaledTransform(x, *lambda, log_g));
  const double mean = MeanOf(transformed);

  const Tolerance tolerance = TransformedTolerance(limits, shift, *lambda, log_g);
  const double within = d2 && *d2 > 0 ? MeanMovingRange(transformed) / *d2 : 0;
  const Capability short_term = CapabilityOf(tolerance, mean, within);
  const Capability overall = CapabilityOf(tolerance, mean, StandardDeviation(transformed));
  indices.Cp = short_term.potential;
  indices.Cpk = short_term.centred;
  indices.Pp = overall.potential;
  indices.Ppk = overall.centred;
  return indices;
}

}  // namespace spc
