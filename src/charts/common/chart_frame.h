// Where one control chart lies on its canvas: the ends of its lines, and its seven levels from the
// upper control limit (1) through the sigma lines and the centre line (4) to the lower control
// limit (7). The upper and the lower chart of a pair are two frames on one canvas.
#pragma once

#include <QString>

namespace spc {

enum class ChartForm { kNone, kOnline, kChartForm };

// "frmMeasurement" and "frmChart", exactly; any other name draws nothing that needs a layout.
ChartForm ChartFormOf(const QString& form_name);

struct ChartFrame {
  double left = 0;
  double right = 0;
  double top = 0;   // Level 0.
  double step = 0;  // A zone step: a sixth of the distance between the control limits.
  // The width of the plotted points, in tenths of the canvas width.
  double plot_width = 0;
  int slots = 0;
  double canvas_width = 0;

  double Level(double k) const { return top + k * step; }
  double SlotWidth() const { return slots > 0 ? plot_width * canvas_width / 10 / slots : 0; }
  double X(int slot) const { return left + slot * SlotWidth(); }
};

// What the two charts of a pair share of their layout: the band height, and the horizontal
// unit u with the divisor d and the factor f that put the charts' ends at u / d and u * f.
struct PairBands {
  double height = 0;  // A whole number of twips.
  double u = 0;
  double d = 0;
  double f = 0;
};

// Two bands of 3.5 / 8 of the canvas on the measurement form; on the chart form's page a fifth
// each, a sixth on the combined page. All 0 for another form.
PairBands PairBandsOf(ChartForm form, bool combined, double width, double height);

// The plotted width in tenths of the canvas: narrower on the combined page and on the control's
// own form, whose statistics panel takes the right side.
double PlotWidthFactor(ChartForm form, bool combined, bool control_chart);

}  // namespace spc
