/*
 * Measures the upper values of the window's records and returns the widest, plus a fixed space.
 */
#include "charts/common/value_label_width.h"

#include <algorithm>

#include "engine/chart_numbers.h"

namespace spc {

double ValueLabelWidth(const ChartWriter& writer, const ChartRecords& records,
                       const PointWindow& window, int decimals) {
  // What keeps two labels from touching.
  constexpr double kSpace = 60;
  double widest = 0;
  for (int slot = 0; slot < window.count; ++slot) {
    const ChartRecord& record = records[static_cast<std::size_t>(window.skip) + slot];
    // Records without an upper value take no part; if none has one, the result is the space alone,
    // 60.
    if (!record.upper) continue;
    widest = std::max(widest, writer.Box({}, DecToString(*record.upper, decimals)).width());
  }
  return widest + kSpace;
}

}  // namespace spc
