/*
 * Tests a click against a zoomed rectangle around the stored header position and places the label
 * beside it.
 */
#include "details/trend_summary_area.h"

#include <algorithm>

namespace spc {
namespace {

// Edges are compared as floats, as the canvas reports a click.
bool Between(double low, double value, double high) {
  const float at = static_cast<float>(value);
  return static_cast<float>(low) < at && at < static_cast<float>(high);
}

}  // namespace

std::optional<QPointF> TrendSummaryLabelPlace(const ChartEngineState& engine,
                                              const QString& chart_code, QPointF at,
                                              double label_width, double canvas_width) {
  const QString code = chart_code.toUpper();
  if (code != u"XBARR" && code != u"COMB") return std::nullopt;
  const double zoom = engine.layout.CanvasZoom;
  const double left = engine.TrendSummaryLeft;
  const double top = engine.TrendSummaryTop;
  // Edges are excluded. At zoom 1 with left 1000 and top 500, x must lie between 900 and 1550 and
  // y between 450 and 650.
  if (!Between(left - 100 * zoom, at.x(), left + 550 * zoom) ||
      !Between(top - 50 * zoom, at.y(), top + 150 * zoom)) {
    return std::nullopt;
  }
  const double gap = 100 * zoom;
  // An exact fit goes left too. For a click at 1200, a width of 800 and a canvas of 2000, only 700
  // remain, so x is 300.
  const double x =
      label_width < canvas_width - (at.x() + gap) ? at.x() + gap : at.x() - label_width - gap;
  return QPointF(std::max(x, 0.0), at.y() + 20);
}

}  // namespace spc
