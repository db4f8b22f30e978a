/*
 * Settles the two ends of a scale from whatever limits and values are known.
 */
#include "charts/common/scale_ends.h"

#include <algorithm>
#include <cmath>

namespace spc {

ScaleEnds ScaleEndsOf(std::optional<double> upper, std::optional<double> lower,
                      const std::vector<double>& values) {
  if (upper && lower) return {*upper, *lower};
  std::vector<double> known = values;
  if (upper) known.push_back(*upper);
  if (lower) known.push_back(*lower);
  if (known.empty()) return {1, 0};
  const auto [low, high] = std::ranges::minmax(known);
  ScaleEnds ends{upper.value_or(high), lower.value_or(low)};
  // A scale needs a span; the missing side gives way.
  if (ends.upper <= ends.lower) {
    // A tenth of the given end, but at least 0.1. A single value of 50 without limits gives 55 and
    // 50; an upper limit of 0.2 with all values at 0.2 gives 0.2 and 0.1.
    const double span = std::max(1.0, std::abs(ends.upper)) / 10;
    if (!upper) {
      ends.upper = ends.lower + span;
    } else {
      ends.lower = ends.upper - span;
    }
  }
  return ends;
}

}  // namespace spc
