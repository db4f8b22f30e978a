#include "charts/xbar/upper_layout.h"

#include <cmath>

namespace spc {

UpperLayout UpperLayoutOf(ChartForm form, bool combined, double width, double height) {
  UpperLayout layout;
  if (form == ChartForm::kOnline) {
    layout = {.H = std::nearbyint(height * 3.5 / 8), .u = width / 6, .d = 2, .f = 5.6, .z = 1};
  } else if (form == ChartForm::kChartForm) {
    layout.H = std::nearbyint(combined ? height / 6 : height / 5);
    layout.T = layout.H;
    layout.u = width / 10;
    layout.d = 1;
    layout.f = combined ? 7.06 : 9.0;
    layout.z = combined ? 2.0 / 3 : 1.0;
    layout.s = combined ? 8.85 : 11.0;
    layout.g = combined ? layout.H : 0;
  } else {
    return layout;
  }
  layout.frame = {.left = layout.u / layout.d,
                  .right = layout.u * layout.f,
                  .top = layout.T,
                  .step = layout.H * layout.z / 8,
                  .canvas_width = width};
  return layout;
}

}  // namespace spc
