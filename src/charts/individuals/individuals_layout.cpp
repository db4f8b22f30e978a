/*
 * Turns the form and canvas size into the row height, column width and plot edges, the row height
 * coming from the canvas height already rounded.
 */
#include "charts/individuals/individuals_layout.h"

#include <cmath>

namespace spc {

IndividualsLayout IndividualsLayoutOf(ChartForm form, bool control_chart, bool combined,
                                      double width, double height) {
  IndividualsLayout layout{.form = form, .width = width, .height = std::nearbyint(height)};
  if (form == ChartForm::kOnline) {
    layout.x_step = std::nearbyint(width / 18);
    layout.h = std::nearbyint(layout.height / (control_chart ? 9 : 8));
    layout.W = width / 6;
    layout.left_divisor = 2;
    layout.right_factor = 5.6;
  } else if (form == ChartForm::kChartForm) {
    layout.x_step = std::nearbyint(width / 20);
    layout.h = std::nearbyint(layout.height / 32);
    layout.W = width / 10;
    layout.right_factor = 9;
  } else {
    return layout;
  }
  // Built last, because it needs what the branch has set. Online, a width of 1800 gives W 300,
  // left 150 and right 1680; on the chart form, a width of 2000 gives W 200, left 200 and right
  // 1800.
  layout.frame = {.left = layout.W / layout.left_divisor,
                  .right = layout.W * layout.right_factor,
                  .top = form == ChartForm::kOnline ? 0 : 8 * layout.h,
                  .step = layout.h,
                  .plot_width = PlotWidthFactor(form, combined, control_chart),
                  .canvas_width = width};
  return layout;
}

}  // namespace spc
