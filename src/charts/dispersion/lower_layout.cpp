#include "charts/dispersion/lower_layout.h"

#include <cmath>

namespace spc {

LowerLayout LowerLayoutOf(ChartForm form, bool combined, double width, double height) {
  LowerLayout layout;
  if (form == ChartForm::kOnline) {
    layout = {.h = std::nearbyint(height * 3.5 / 8), .d = 2, .M = width / 6, .R = 5.6};
  } else if (form == ChartForm::kChartForm) {
    layout.h = std::nearbyint(combined ? height / 6 : height / 5);
    layout.d = 1;
    layout.M = width / 10;
    layout.R = combined ? 7.06 : 9.0;
    layout.Z = combined ? layout.h : 0;
  } else {
    return layout;
  }
  // Level j lies at 2h / d + j * h / 8 - Z * (4 + j / 2) / 12.
  layout.frame = {.left = layout.M / layout.d,
                  .right = layout.M * layout.R,
                  .top = 2 * layout.h / layout.d - layout.Z / 3,
                  .step = layout.h / 8 - layout.Z / 24,
                  .canvas_width = width};
  return layout;
}

}  // namespace spc
