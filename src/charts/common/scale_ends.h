// The ends of a chart's scale between its two limit lines, either of which may be missing.
#pragma once

#include <optional>
#include <vector>

namespace spc {

struct ScaleEnds {
  double upper = 0;
  double lower = 0;
};

// A missing limit takes its side from the values and the limit that is there, so that no value
// lies beyond it; without either limit or value the scale spans 0 to 1.
ScaleEnds ScaleEndsOf(std::optional<double> upper, std::optional<double> lower,
                      const std::vector<double>& values);

}  // namespace spc
