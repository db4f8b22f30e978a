#include "charts/common/chart_writer.h"

#include <QFontMetricsF>

#include "platform/canvas/chart_face.h"
#include "charts/common/text_cells.h"

namespace spc {

void ChartWriter::Font(double height_factor, double width_factor, double escapement, double weight,
                       int alignment) {
  auxiliary_.font = {.height_factor = height_factor,
                     .width_factor = width_factor,
                     .escapement = escapement,
                     .orientation = escapement,
                     .weight = weight,
                     .alignment = alignment};
}

void ChartWriter::Write(QPointF at, const QString& text, int size_mode, double zoom_factor) {
  WriteChartText(canvas_, at, text, TextStyle::kChart, auxiliary_.font,
                 Request(size_mode, zoom_factor));
}

double ChartWriter::LineTwips() const {
  return LinePixels(canvas_, auxiliary_.font, Request(0, 1)) * canvas_.TwipsPerPixelY();
}

QRectF ChartWriter::Box(QPointF at, const QString& text) const {
  const CanvasFont font =
      ChartFont(TextStyle::kChart, auxiliary_.font, text, Request(0, 1), canvas_);
  const QFontMetricsF metrics(ChartFace(font, canvas_.TwipsPerPixelY()));
  const QSizeF size(metrics.horizontalAdvance(text) * canvas_.TwipsPerPixelX(),
                    metrics.height() * canvas_.TwipsPerPixelY());
  double left = at.x();
  if (font.horizontal == HorizontalAlign::kRight) left -= size.width();
  if (font.horizontal == HorizontalAlign::kCentre) left -= size.width() / 2;
  double top = at.y();
  if (font.vertical == VerticalAlign::kBaseline) top -= metrics.ascent() * canvas_.TwipsPerPixelY();
  if (font.vertical == VerticalAlign::kBottom) top -= size.height();
  return {QPointF(left, top), size};
}

TextRequest ChartWriter::Request(int size_mode, double zoom_factor) const {
  return {.zoom = layout_.CanvasZoom * zoom_factor,
          .printing = layout_.Chkprint,
          .size_mode = size_mode,
          .combine_print = auxiliary_.CombinePrint};
}

}  // namespace spc
