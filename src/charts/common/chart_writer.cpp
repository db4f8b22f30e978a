/*
 * Sets and measures chart text in a font held in the shared auxiliary state. Font must come before
 * Write, LineTwips and Box, which all read what it stored last. Measuring asks for size mode 0 and
 * zoom factor 1, so it matches only text written with those defaults.
 */
#include "charts/common/chart_writer.h"

#include <QFontMetricsF>
#include <QTransform>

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
  const double advance = metrics.horizontalAdvance(text);
  // The offsets put the anchor at the origin: a centred text 40 pixels wide starts at -20, while
  // left and top alignment keep 0.
  double left = 0;
  if (font.horizontal == HorizontalAlign::kRight) left = -advance;
  if (font.horizontal == HorizontalAlign::kCentre) left = -advance / 2;
  double top = 0;
  if (font.vertical == VerticalAlign::kBaseline) top = -metrics.ascent();
  if (font.vertical == VerticalAlign::kBottom) top = -metrics.height();
  // In pixels about `at`, turned as the text is, then in twips.
  QTransform place;
  // QTransform applies the last call first, so the box is turned in pixels and then scaled to
  // twips; the other order would skew it where the two scales differ.
  place.scale(canvas_.TwipsPerPixelX(), canvas_.TwipsPerPixelY());
  // Qt turns clockwise for positive angles, hence the minus: 2700 becomes -270 degrees, which
  // reads downwards.
  place.rotate(-font.escapement / 10.0);
  return place.mapRect(QRectF(left, top, advance, metrics.height())).translated(at);
}

TextRequest ChartWriter::Request(int size_mode, double zoom_factor) const {
  return {.zoom = layout_.CanvasZoom * zoom_factor,
          .printing = layout_.Chkprint,
          .size_mode = size_mode,
          .combine_print = auxiliary_.CombinePrint};
}

}  // namespace spc
