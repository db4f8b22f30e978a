// Where the individuals chart lies on its canvas. The measurement form fills the canvas with the
// specification rows 1 to 7; the chart form's page is cut in quarters, the rows 9 to 15 lying in
// the second. A row is one band unit, and the tolerance spans six of them.
#pragma once

#include <QString>

#include "charts/common/chart_frame.h"

namespace spc {

struct IndividualsLayout {
  ChartForm form = ChartForm::kNone;
  double width = 0;
  double height = 0;  // H, a whole number of twips.
  double h = 0;       // The band unit, a whole number of twips.
  double x_step = 0;  // A whole number of twips.
  double W = 0;       // The column width.
  double left_divisor = 1;
  double right_factor = 0;
  // Level(k) of the frame is the y of row k; its slots are set once the window is known.
  ChartFrame frame;

  bool online() const { return form == ChartForm::kOnline; }
  bool chart_form() const { return form == ChartForm::kChartForm; }
  double Row(double k) const { return frame.Level(k); }
  double left() const { return frame.left; }
  double right() const { return frame.right; }
};

// Nothing is placed for another form. `control_chart` is FormType "ControlChart"; `combined`
// the chart code "COMB", whose points take less of the page.
IndividualsLayout IndividualsLayoutOf(ChartForm form, bool control_chart, bool combined,
                                      double width, double height);

}  // namespace spc
