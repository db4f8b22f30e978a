/*
 * Evaluates the bell curve at one point; NaN input, which passes the sigma test, ends in the
 * overflow error instead of a result.
 */
#include "statistics/normal_density.h"

#include <cmath>

#include "platform/error.h"

namespace spc {

double NormalCurvePoint(double mean, double sigma, double x) {
  constexpr double kTwoPi = 6.284;
  if (sigma == 0) throw Error(ErrorNumber::kDivisionByZero);
  const double z = (x - mean) / sigma;
  const double density = 1 / (std::sqrt(kTwoPi) * sigma) * std::exp(-0.5 * z * z);
  if (!std::isfinite(density)) throw Error(ErrorNumber::kOverflow);
  return density;
}

}  // namespace spc
