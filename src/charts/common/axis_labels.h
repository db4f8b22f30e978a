// The labels under the points of a chart on the chart form: each point's value, and on the upper
// chart its time and date. Long charts label every few points only.
#pragma once

#include <vector>

#include "charts/common/point_window.h"

namespace spc {

// About the advance of a digit, and the height of a line, in the smallest legible chart face.
inline constexpr double kDigitTwips = 75;
inline constexpr double kLineTwips = 180;
// The longest value label, "-12.34", with room to spare.
inline constexpr int kValueCharacters = 7;

// The window slots that get labels: all of them, or, for more than fifty records without a filter,
// the first, every twentieth part of the records and the last.
std::vector<int> LabelledSlots(int record_count, const PointWindow& window);

struct LabelPlan {
  std::vector<int> slots;
  bool upright = false;
};

// Labels read downwards while they fit the strip's height and stand a line apart. Otherwise they
// stand upright, on those of the labelled slots that leave each `upright_width` twips.
LabelPlan PlanLabels(int record_count, const PointWindow& window, double slot_width,
                     double strip_height, double upright_width);

}  // namespace spc
