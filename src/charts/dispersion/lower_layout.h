// Where the lower chart of a pair lies: under the upper chart, on the same canvas.
#pragma once

#include "charts/common/chart_frame.h"

namespace spc {

struct LowerLayout {
  double h = 0;  // Band height, a whole number of twips.
  double d = 0;  // Margin divisor: the chart starts at M / d.
  double M = 0;  // Left margin.
  double R = 0;  // Right-edge factor: the chart ends at M * R.
  double Z = 0;  // The combined page lifts the chart by this much.
  ChartFrame frame;
};

// Nothing is placed for another form: every value is 0.
LowerLayout LowerLayoutOf(ChartForm form, bool combined, double width, double height);

}  // namespace spc
