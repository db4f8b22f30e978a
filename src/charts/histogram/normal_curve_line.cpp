#include "charts/histogram/normal_curve_line.h"

#include "platform/number_text.h"
#include "engine/histogram_curve.h"

namespace spc {
namespace {

constexpr int kSegments = 40;

bool Recomputed(const ChartEngineState& engine) {
  const NormalityResults& normality = engine.normality;
  const bool sample_complete = engine.limits.ReadingCountControl >= engine.limits.SampleSize;
  return (sample_complete && !normality.NormalityTestOn) || normality.ChiSquareResult == 1 ||
         normality.AndersonDarlingResult == 1;
}

// Density units to twips, so that the curve's middle point stands as high as the tallest bar.
double CurveScale(const HistogramLayout& layout, ChartEngineState& engine) {
  if (!Recomputed(engine) || engine.limits.StdDev <= 0) return 0;
  CalculateNormalCurve(engine.limits, engine.histogram);
  const float middle = engine.histogram.NormalCurve[kSegments / 2];
  return middle > 0 ? layout.s * layout.cmax / middle : 0;
}

}  // namespace

void PaintNormalCurve(ChartCanvas& canvas, const HistogramLayout& layout,
                      ChartEngineState& engine) {
  const ChartLimits& limits = engine.limits;
  if (limits.StdDev == 0 && limits.ReadingCountControl > 0 &&
      limits.ReadingCountControl >= limits.SampleSize) {
    return;
  }
  const bool printing = engine.layout.Chkprint;
  const double entry_width = canvas.DrawWidth();
  if (printing) canvas.SetDrawWidth(5 * engine.layout.CanvasZoom);
  const double scale = CurveScale(layout, engine);
  const HistogramValues& histogram = engine.histogram;
  const QString& sides = limits.OneSideIndForChart;
  if (histogram.NormalCurve.size() == kSegments + 1) {
    const double step = ParseNumber(histogram.IncrementValue).value_or(0);
    // Every curve stands on the baseline of the bars, one-sided ones too.
    const double base = 4.5 * layout.u * (layout.chart_form() ? 1.0 : 1.555) / layout.h;
    const auto at = [&](int k) {
      return QPointF(layout.X(histogram.LowerTol + k * step),
                     base - scale * histogram.NormalCurve[static_cast<std::size_t>(k)]);
    };
    // The whole curve under a one-sided tolerance too: the readings lie on both sides of their
    // mean, whichever limit they have.
    const bool toleranced = sides == u"B" || sides == u"L" || sides == u"U";
    for (int k = 1; toleranced && k <= kSegments; ++k) {
      if (layout.chart_form() && !printing) canvas.SetDrawWidth(2.5);
      canvas.Line(at(k - 1), at(k), colours::kBlack);
      if (!printing) canvas.SetDrawWidth(1);
    }
  }
  if (printing) canvas.SetDrawWidth(entry_width);
}

}  // namespace spc
