// The labels under the points of a chart on the chart form: each point's value, and on the upper
// chart its time and date. Long charts label every few points only.
#pragma once

#include <vector>

#include "charts/common/point_window.h"

namespace spc {

// The window slots that get labels: all of them, or, for more than fifty records without a filter,
// the first, every twentieth part of the records and the last.
std::vector<int> LabelledSlots(int record_count, const PointWindow& window);

}  // namespace spc
