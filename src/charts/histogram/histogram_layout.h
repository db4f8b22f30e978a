// Where the histogram lies on its canvas: the frame, the scale of counts up the page and of
// values across it, and the numbers that the drawing reads from the engine.
#pragma once

#include <optional>

#include "engine/chart_engine_state.h"
#include "charts/common/chart_frame.h"

namespace spc {

// The engine's values as numbers. A text that holds no number, such as the limit that a one-sided
// parameter lacks, is none.
struct HistogramNumbers {
  std::optional<double> usl;
  std::optional<double> lsl;
  std::optional<double> ucl;
  std::optional<double> lcl;
  std::optional<double> nominal;
  std::optional<double> mean;
  std::optional<double> lower_tol;  // Mean - 3 sigma.
  std::optional<double> upper_tol;
  std::optional<double> x_min;
  std::optional<double> x_max;
  double class_width = 0;
};

struct HistogramLayout {
  ChartForm form = ChartForm::kNone;
  bool combined = false;  // The combined page: drawn over what is there.
  double W = 0;
  double H = 0;
  // The table of the layouts: form factor, unit height, height factor, top offset and four
  // constants of the frame.
  double f = 0;
  double u = 0;
  double g = 0;
  double t = 0;
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;
  double h = 1;     // Divides the bar baseline on the chart form's combined page.
  double m = 0;     // Margin, W / 20.
  double cmax = 0;  // The largest class count.
  double s = 0;     // Twips per reading, kept fractional so that the tallest bar is u g f high.
  double xl = 0;    // The value range.
  double xh = 0;
  float p = 0;  // Twips per unit of the measured value.
  double x0 = 0;
  double yb = 0;  // Baseline of the frame.
  double yl = 0;  // Baseline of the bars and the limit lines.
  double rx = 0;  // Twips per pixel, across and down.
  double ry = 0;
  HistogramNumbers numbers;

  bool online() const { return form == ChartForm::kOnline; }
  bool chart_form() const { return form == ChartForm::kChartForm; }
  double X(double value) const { return x0 + p * value; }
  // Where the axis of the counts stands.
  double AxisX() const { return 2 * m; }
  // The height of the captions above the tallest bar, at level k of the unit height.
  double CaptionY(double k) const { return t + k * u * f - cmax * s - u / 10; }
  // The height that the tallest bar reaches.
  double BarSpan() const { return u * g * f; }
};

// Every quantity stays 0 for another form.
HistogramLayout HistogramLayoutOf(const ChartEngineState& engine, ChartForm form, double width,
                                  double height, double twips_per_pixel_x,
                                  double twips_per_pixel_y);

}  // namespace spc
