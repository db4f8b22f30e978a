// Capability of readings that are not normal, from percentiles of the readings themselves.
#pragma once

#include <optional>
#include <span>

#include "statistics/tolerance.h"

namespace spc {

// The specification limits as a chart holds them: a limit that is not a number is none.
struct SpecificationLimits {
  std::optional<double> lsl;
  std::optional<double> usl;
  Sides sides = Sides::kBoth;  // Any indicator but "L" and "U" uses both limits.
};

struct PerformanceIndices {
  double Pp = 0;
  double Ppk = 0;
};

// The points 0.00135 and 0.99875 (the tails are not symmetric) and the median, each estimated from
// sqrt(n) equal classes of the readings with linear interpolation inside the class. A one-sided
// parameter, or one whose other limit is missing, has Pp 0 and Ppk from the side whose limit is
// there; without a limit on its sides, or with a spread of 0, an index is 0. Both rounded to
// `decimals`.
PerformanceIndices NonParametricIndices(std::span<const double> readings,
                                        const SpecificationLimits& limits, int decimals);

}  // namespace spc
