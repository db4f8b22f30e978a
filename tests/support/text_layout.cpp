#include "support/text_layout.h"

#include <gmock/gmock.h>

#include <QFontMetricsF>
#include <QTransform>

#include "platform/canvas/chart_face.h"

namespace spc {

QRectF TextBox(const TextCall& call, const QPaintDevice& device, TextExtent extent,
               double twips_per_pixel) {
  const QFontMetricsF metrics(ChartFace(call.font, twips_per_pixel), &device);
  const double advance = metrics.horizontalAdvance(call.text);
  double left = 0;
  if (call.font.horizontal == HorizontalAlign::kRight) left = -advance;
  if (call.font.horizontal == HorizontalAlign::kCentre) left = -advance / 2;
  double top = 0;
  if (call.font.vertical == VerticalAlign::kBaseline) top = -metrics.ascent();
  if (call.font.vertical == VerticalAlign::kBottom) top = -metrics.height();
  QTransform place;
  place.translate(call.at.x() / twips_per_pixel, call.at.y() / twips_per_pixel);
  place.rotate(-call.font.escapement / 10.0);
  const QRectF line(left, top, advance, metrics.height());
  if (extent == TextExtent::kCell) return place.mapRect(line);
  const QRectF ink = metrics.tightBoundingRect(call.text).translated(left, top + metrics.ascent());
  return place.mapRect(ink);
}

void ExpectTextsApart(const std::vector<TextCall>& texts, const QPaintDevice& device,
                      TextExtent extent, double twips_per_pixel) {
  // A screen's pixel of slack, for the rounding of glyph edges.
  const double pixel = 15 / twips_per_pixel;
  const QRectF inside =
      QRectF(0, 0, device.width(), device.height()).adjusted(-pixel, -pixel, pixel, pixel);
  const auto box = [&](const TextCall& call, TextExtent of) {
    return TextBox(call, device, of, twips_per_pixel);
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // An empty text covers nothing.
    if (texts[i].text.isEmpty()) continue;
    EXPECT_TRUE(inside.contains(box(texts[i], TextExtent::kCell))) << texts[i].text.toStdString();
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // A bar is written over its letter on purpose.
      if (texts[i].text == u"_" || texts[j].text == u"_") continue;
      // Glyph cells touch where lines of text follow each other closely.
      const QRectF overlap = box(texts[i], extent).intersected(box(texts[j], extent));
      EXPECT_TRUE(overlap.width() < 2 * pixel || overlap.height() < 2 * pixel)
          << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
    }
  }
}

void ExpectMarkersUncovered(const std::vector<TextCall>& texts,
                            const std::vector<CircleCall>& markers, const QPaintDevice& device,
                            double twips_per_pixel) {
  for (const CircleCall& marker : markers) {
    const QPointF centre = marker.centre / twips_per_pixel;
    for (const TextCall& text : texts) {
      const QRectF ink = TextBox(text, device, TextExtent::kInk, twips_per_pixel);
      EXPECT_FALSE(ink.contains(centre))
          << text.text.toStdString() << " on the marker at " << centre.x() << ", " << centre.y();
    }
  }
}

}  // namespace spc
