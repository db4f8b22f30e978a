/*
 * Turns the canvas size, the form and the engine's limits and class counts into the numbers the
 * histogram is drawn by. A row of frame constants gives the unit height and baselines, the largest
 * count gives the vertical scale, and the value range gives the horizontal one. HistogramLayoutOf
 * fills the layout in one pass whose order matters, because later quantities are computed from
 * fields set before them. The engine is only read.
 */
#include "charts/histogram/histogram_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/chart_code.h"
#include "engine/histogram_curve.h"

namespace spc {
namespace {

// The rows below are filled by position, so moving a field shifts their values without an error
// from the compiler.
struct FrameConstants {
  double f;
  double u_divisor;  // Of the canvas height.
  double g, a, b, c, d;
  bool top_offset;
};

// By form, and on the chart form by whether the chart is the histogram alone.
constexpr FrameConstants kChartFormHistogram = {1, 7, 3.0, 2, 3.5, 10, 1.75, true};
constexpr FrameConstants kChartFormOther = {1, 2, 0.45, 20, 0.5, 7, 15, true};
constexpr FrameConstants kOnline = {2, 8, 3.0, 2, 3.5, 10, 1.75, false};

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Whole(double value) { return std::nearbyint(value); }

// The value that `pick` keeps of those there are.
template <typename Pick>
double Extreme(std::initializer_list<std::optional<double>> values, Pick pick) {
  // A missing value is skipped, not taken as 0, which would stretch a range of 9 to 11 down to 0.
  // Only when all are missing is the result 0.
  std::optional<double> found;
  for (const std::optional<double>& value : values) {
    if (value) found = found ? pick(*found, *value) : *value;
  }
  return found.value_or(0);
}

double RatioOr(const QString& text, double fallback) {
  const double ratio = ParseNumber(text).value_or(0);
  return ratio > 0 ? ratio : fallback;
}

HistogramNumbers HistogramNumbersOf(const ChartEngineState& engine) {
  const ChartLimits& limits = engine.limits;
  const HistogramValues& histogram = engine.histogram;
  return {.usl = ParseNumber(limits.USLValue),
          .lsl = ParseNumber(limits.LSLvalue),
          .ucl = limits.UCLXBar,
          .lcl = limits.LCLXBar,
          .nominal = ParseNumber(limits.NominalValue),
          .mean = limits.Mean,
          .lower_tol = histogram.LowerTol,
          .upper_tol = histogram.UpperTol,
          .x_min = ParseNumber(histogram.XMin),
          .x_max = ParseNumber(histogram.XMax),
          .class_width = ParseNumber(histogram.ClassWidth).value_or(0)};
}

}  // namespace

HistogramLayout HistogramLayoutOf(const ChartEngineState& engine, ChartForm form, double width,
                                  double height, double twips_per_pixel_x,
                                  double twips_per_pixel_y) {
  HistogramLayout layout{.form = form, .W = width, .H = height};
  if (form == ChartForm::kNone) return layout;
  const bool histogram_alone = engine.layout.CurrentChart == u"HIST";
  layout.combined = ParseChartCode(engine.layout.CurrentChart) == ChartCode::kCombined;
  const FrameConstants& k = form == ChartForm::kOnline
                                ? kOnline
                                : (histogram_alone ? kChartFormHistogram : kChartFormOther);
  layout.f = k.f;
  layout.u = Whole(height / k.u_divisor);
  layout.g = k.g;
  layout.t = k.top_offset ? layout.u : 0;
  layout.a = k.a;
  layout.b = k.b;
  layout.c = k.c;
  layout.d = k.d;
  layout.h = form == ChartForm::kChartForm && layout.combined ? 3 : 1;
  layout.m = Whole(width / 20);
  layout.rx = RatioOr(engine.layout.PixelRatioX, twips_per_pixel_x);
  layout.ry = RatioOr(engine.layout.PixelRatioY, twips_per_pixel_y);

  const std::vector<float>& counts = engine.histogram.ArrCntOfClsInterval;
  layout.cmax = counts.empty() ? 0 : MaxOfArray(counts);
  const double n = Whole(layout.cmax);
  // Needs u, g and f from above. A bar span of 3000 and a largest count of 12 give 250 twips per
  // reading; without counts s stays 0 and nothing is divided by zero.
  if (n > 0) layout.s = layout.BarSpan() / n;

  HistogramNumbers& v = layout.numbers;
  v = HistogramNumbersOf(engine);
  layout.xh = Extreme({v.usl, v.upper_tol, v.x_max, v.ucl},
                      [](double a, double b) { return std::max(a, b); });
  layout.xl = Extreme({v.lsl, v.lower_tol, v.x_min, v.lcl},
                      [](double a, double b) { return std::min(a, b); });
  const double w = v.class_width;
  if (w != 0) {
    const double span = RoundTo(layout.xh - layout.xl + 2 * w, engine.limits.PrecisionChart);
    // With a margin of 600, c of 10, a range of 9 to 11 and classes 0.5 wide, the span is 3 and p
    // is 2000. If p stays 0, each value falls on x0.
    if (span != 0) layout.p = static_cast<float>(layout.m * layout.c / span);
  }
  // The low end of the range stands three class widths right of the vertical axis.
  layout.x0 = Whole(2 * layout.m + w * layout.p);
  // x0 is the place of the value 0, often far off the canvas. In the same example 2200 - 8 * 2000
  // gives -13800, so X(9) is 4200: the axis at 1200 plus three classes of 1000.
  layout.x0 = Whole(layout.x0 - (layout.xl - 2 * w) * layout.p);
  layout.yb = layout.t + layout.b * layout.u * layout.f;
  // On the combined chart form with height 6000, u and t are 3000, so yl is 13500 / 3 = 4500, the
  // same as yb.
  layout.yl = (layout.t + 3.5 * layout.u * layout.f) / layout.h;
  return layout;
}

}  // namespace spc
