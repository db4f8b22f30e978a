/*
 * Derives a chart's measures from its form and canvas size. It leaves slots at 0, so SlotWidth()
 * is 0 and X() gives x0 for each slot until a caller sets the count.
 */
#include "charts/precontrol/pre_control_layout.h"

#include "platform/rounding.h"

namespace spc {

PreControlLayout PreControlLayoutOf(ChartForm form, double width, double height) {
  PreControlLayout layout{.form = form, .width = width};
  if (form == ChartForm::kOnline) {
    layout.h = RoundToWhole(height / 2);
    layout.left = width / 12;
    layout.right = 5.6 * width / 6;
  } else {
    if (form == ChartForm::kChartForm) layout.h = RoundToWhole(height / 5);
    layout.left = width / 10;
    layout.right = 9 * width / 10;
  }
  layout.e = RoundToWhole(layout.h / 8.0);
  layout.x0 = layout.left;
  layout.caption_column = RoundToWhole(width / 20) + width * 0.65 / 4;
  return layout;
}

}  // namespace spc
