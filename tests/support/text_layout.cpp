#include "support/text_layout.h"

#include <gmock/gmock.h>

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>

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

namespace {

struct Placed {
  QRectF box;  // In the extent asked for.
  QRectF ink;
  bool turned;  // Reads up or down the page, its lines side by side.
};

// Texts on one line keep a pixel's space between them. Lines set one over the other closer than
// the font's height, and texts that cross, clash only where their glyphs share more than the
// pixel that a glyph's box is rounded out to.
bool Clash(const Placed& a, const Placed& b, double pixel) {
  const auto spaced = [pixel](const Placed& text) {
    const double half = pixel / 2;
    return text.turned ? text.box.adjusted(0, -half, 0, half)
                       : text.box.adjusted(-half, 0, half, 0);
  };
  const QRectF cells = spaced(a).intersected(spaced(b));
  if (cells.isEmpty()) return false;
  const auto across = [&](const QRectF& r) { return a.turned ? r.width() : r.height(); };
  if (a.turned == b.turned && across(cells) >= std::min(across(a.box), across(b.box)) / 2) {
    return true;
  }
  const QRectF glyphs = a.ink.intersected(b.ink);
  return glyphs.width() > pixel && glyphs.height() > pixel;
}

}  // namespace

void ExpectTextsApart(const std::vector<TextCall>& texts, const QPaintDevice& device,
                      TextExtent extent, double twips_per_pixel) {
  // A screen's pixel of slack, for the rounding of glyph edges.
  const double pixel = 15 / twips_per_pixel;
  const QRectF inside =
      QRectF(0, 0, device.width(), device.height()).adjusted(-pixel, -pixel, pixel, pixel);
  const auto box = [&](const TextCall& call, TextExtent of) {
    return TextBox(call, device, of, twips_per_pixel);
  };
  const auto placed = [&](const TextCall& call) {
    return Placed{box(call, extent), box(call, TextExtent::kInk), call.font.escapement % 1800 != 0};
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // An empty text covers nothing.
    if (texts[i].text.isEmpty()) continue;
    EXPECT_TRUE(inside.contains(box(texts[i], TextExtent::kCell))) << texts[i].text.toStdString();
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // A bar is written over its letter on purpose.
      if (texts[i].text == u"_" || texts[j].text == u"_") continue;
      EXPECT_FALSE(Clash(placed(texts[i]), placed(texts[j]), pixel))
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
