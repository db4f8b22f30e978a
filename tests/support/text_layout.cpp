#include "support/text_layout.h"

#include <gmock/gmock.h>

#include <QFontMetricsF>
#include <QTransform>

#include "platform/canvas/chart_face.h"

namespace spc {

QRectF TextBox(const TextCall& call, const QImage& image, TextExtent extent) {
  const QFontMetricsF metrics(ChartFace(call.font, 15), &image);
  const double advance = metrics.horizontalAdvance(call.text);
  double left = 0;
  if (call.font.horizontal == HorizontalAlign::kRight) left = -advance;
  if (call.font.horizontal == HorizontalAlign::kCentre) left = -advance / 2;
  double top = 0;
  if (call.font.vertical == VerticalAlign::kBaseline) top = -metrics.ascent();
  if (call.font.vertical == VerticalAlign::kBottom) top = -metrics.height();
  QTransform place;
  place.translate(call.at.x() / 15, call.at.y() / 15);
  place.rotate(-call.font.escapement / 10.0);
  const QRectF line(left, top, advance, metrics.height());
  if (extent == TextExtent::kCell) return place.mapRect(line);
  const QRectF ink = metrics.tightBoundingRect(call.text).translated(left, top + metrics.ascent());
  return place.mapRect(ink);
}

void ExpectTextsApart(const std::vector<TextCall>& texts, const QImage& image, TextExtent extent) {
  // A pixel of slack, for the rounding of glyph edges.
  const QRectF inside = QRectF(image.rect()).adjusted(-1, -1, 1, 1);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF box = TextBox(texts[i], image);
    EXPECT_TRUE(inside.contains(box)) << texts[i].text.toStdString();
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // A bar is written over its letter on purpose.
      if (texts[i].text == u"_" || texts[j].text == u"_") continue;
      // Glyph cells touch where lines of text follow each other closely.
      const QRectF overlap =
          TextBox(texts[i], image, extent).intersected(TextBox(texts[j], image, extent));
      EXPECT_TRUE(overlap.width() < 2 || overlap.height() < 2)
          << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
    }
  }
}

}  // namespace spc
