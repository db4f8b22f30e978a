/*
 * Turns the bands from PairBandsOf into the upper chart's offsets and frame, with an extra top
 * offset and separator values for the chart form alone.
 */
#include "charts/xbar/upper_layout.h"

namespace spc {

UpperLayout UpperLayoutOf(ChartForm form, bool combined, double width, double height) {
  const PairBands bands = PairBandsOf(form, combined, width, height);
  UpperLayout layout{.H = bands.height, .u = bands.u, .d = bands.d, .f = bands.f, .z = 1};
  if (form == ChartForm::kChartForm) {
    // Below the page's header band.
    layout.T = layout.H;
    layout.z = combined ? 2.0 / 3 : 1.0;
    layout.s = combined ? 8.85 : 11.0;
    layout.g = combined ? layout.H : 0;
  }
  // The kNone case skips the division by d. With `combined` on the chart form, step is H * (2/3) /
  // 8 = H / 12.
  layout.frame = {.left = form == ChartForm::kNone ? 0 : layout.u / layout.d,
                  .right = layout.u * layout.f,
                  .top = layout.T,
                  .step = layout.H * layout.z / 8,
                  .canvas_width = width};
  return layout;
}

}  // namespace spc
