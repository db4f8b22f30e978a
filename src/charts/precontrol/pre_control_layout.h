// Where a pre-control chart lies on its canvas. Heights are multiples of the height unit: half the
// canvas on the measurement form, a fifth of it on the chart form's page.
#pragma once

#include "charts/common/chart_frame.h"

namespace spc {

struct PreControlLayout {
  ChartForm form = ChartForm::kNone;
  double width = 0;           // Of the canvas, twips.
  int h = 0;                  // Height unit, a whole number of twips; 0 on another form.
  int e = 0;                  // An eighth of it.
  double left = 0;            // The zones and their lines run from here...
  double right = 0;           // ...to here.
  double x0 = 0;              // Slot 0.
  int slots = 0;              // Slots of the x axis.
  double caption_column = 0;  // Of the chart form's upper limit caption.

  bool online() const { return form == ChartForm::kOnline; }
  bool chart_form() const { return form == ChartForm::kChartForm; }
  double SlotWidth() const { return slots > 0 ? 8 * width / 10 / slots : 0; }
  double X(int slot) const { return x0 + SlotWidth() * slot; }
};

PreControlLayout PreControlLayoutOf(ChartForm form, double width, double height);

}  // namespace spc
