/*
 * Turns the bands of a chart pair into the frame of the lower chart.
 */
#include "charts/dispersion/lower_layout.h"

namespace spc {

// The kNone tests avoid dividing by a d of 0. On the combined chart form Z equals h, so an h of
// 2400 gives a step of 300 - 100 = 200.
LowerLayout LowerLayoutOf(ChartForm form, bool combined, double width, double height) {
  const PairBands bands = PairBandsOf(form, combined, width, height);
  LowerLayout layout{.h = bands.height, .d = bands.d, .M = bands.u, .R = bands.f};
  if (form == ChartForm::kChartForm && combined) layout.Z = layout.h;
  // Level j lies at 2h / d + j * h / 8 - Z * (4 + j / 2) / 12.
  layout.frame = {.left = form == ChartForm::kNone ? 0 : layout.M / layout.d,
                  .right = layout.M * layout.R,
                  .top = form == ChartForm::kNone ? 0 : 2 * layout.h / layout.d - layout.Z / 3,
                  .step = layout.h / 8 - layout.Z / 24,
                  .canvas_width = width};
  return layout;
}

}  // namespace spc
