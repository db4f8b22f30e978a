/*
 * Turns limits, a centre and a sigma into capability indices, and estimates a sigma from a mean
 * range.
 */
#include "statistics/capability.h"

#include <algorithm>

namespace spc {

Capability CapabilityOf(const Tolerance& tolerance, double centre, double sigma) {
  // Written as a negation so that a NaN sigma also gives zeros.
  if (!(sigma > 0)) return {};
  const double lower = (centre - tolerance.lower) / (3 * sigma);
  const double upper = (tolerance.upper - centre) / (3 * sigma);
  switch (tolerance.sides) {
    case Sides::kBoth:
      // Limits 4 and 10, centre 8 and sigma 0.5 give 2 and 1.33; a centre outside the limits makes
      // the second negative.
      return {(tolerance.upper - tolerance.lower) / (6 * sigma), std::min(lower, upper)};
    case Sides::kLowerOnly: return {0, lower};
    case Sides::kUpperOnly: return {0, upper};
    case Sides::kUnknown:
    case Sides::kNone: break;
  }
  return {};
}

std::optional<double> SigmaFromRanges(double r_bar, double d2) {
  if (!(d2 > 0)) return std::nullopt;
  return r_bar / d2;
}

}  // namespace spc
