/*
 * Paints a histogram from one layout that all the steps share, so that axes, bars and curve agree
 * on their scale. The order of the steps decides what lies on top.
 */
#include "charts/histogram/draw_histogram.h"

#include "shared/reporting.h"
#include "charts/common/chart_writer.h"
#include "charts/histogram/histogram_bars.h"
#include "charts/histogram/histogram_layout.h"
#include "charts/histogram/normal_curve_line.h"
#include "charts/histogram/reference_lines.h"

namespace spc {
namespace {

void PaintAxes(ChartCanvas& canvas, const HistogramLayout& layout) {
  const double axis_x = layout.AxisX();
  // The vertical axis runs down to yb, where the horizontal one starts, so the two meet in a
  // corner.
  canvas.Line({axis_x, layout.u / layout.f + layout.u / layout.a}, {axis_x, layout.yb});
  canvas.Line({axis_x, layout.yb}, {layout.W / 12 * layout.c, layout.yb});
}

}  // namespace

void DrawHistogramForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                               const QString& form_name) {
  const ChartForm form = ChartFormOf(form_name);
  if (form == ChartForm::kNone) return;
  Reporting("", [&] {
    const HistogramLayout layout =
        HistogramLayoutOf(engine, form, canvas.Width(), canvas.Height(), canvas.TwipsPerPixelX(),
                          canvas.TwipsPerPixelY());
    if (layout.online() && !layout.combined) canvas.Clear();
    ChartWriter writer(canvas, engine.auxiliary, engine.layout);
    PaintAxes(canvas, layout);
    // The captions are placed here but written only after the bars, which could otherwise cover
    // them. PaintClasses needs their boxes to keep its counts clear of them.
    const std::vector<LineCaption> captions = PaintReferenceLines(writer, layout, engine);
    PaintFrequencyScale(writer, layout, engine);
    PaintClasses(writer, layout, engine, captions);
    WriteLineCaptions(writer, captions);
    PaintNormalCurve(canvas, layout, engine);
    canvas.SetForeColour(colours::kBlack);
  });
}

}  // namespace spc
