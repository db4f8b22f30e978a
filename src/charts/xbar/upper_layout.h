// Where the upper chart of a pair lies: the top part of the measurement form's canvas, or the
// second band of the chart form's page, below its header.
#pragma once

#include "charts/common/chart_frame.h"

namespace spc {

struct UpperLayout {
  double H = 0;  // Band height, a whole number of twips.
  double T = 0;  // Top offset.
  double u = 0;  // Horizontal unit.
  double d = 0;  // Left divisor: the chart starts at u / d.
  double f = 0;  // Right factor: it ends at u * f.
  double z = 0;  // Zone factor: the seven levels span H * z * 7 / 8.
  double s = 0;  // The chart form's separator lines end at Width / 12 * s.
  double g = 0;  // And step by H - g / 3.
  ChartFrame frame;
};

// Nothing is placed for another form: every value is 0.
UpperLayout UpperLayoutOf(ChartForm form, bool combined, double width, double height);

}  // namespace spc
