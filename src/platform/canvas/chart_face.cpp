#include "platform/canvas/chart_face.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace spc {
namespace {

constexpr double kTwipsPerPoint = 20;
// Of this face, the cell (ascent and descent) is 1.15 of the character height.
constexpr double kCellPerCharacter = 1.15;
// The most that a requested width may squeeze or stretch the face, in per cent.
constexpr int kLeastStretch = 80;
constexpr int kMostStretch = 120;

double PixelsOfPoints(double points, double twips_per_pixel) {
  return points * kTwipsPerPoint / twips_per_pixel;
}

// The character height asked for, in pixels.
double RequestedPixels(const CanvasFont& request, double twips_per_pixel) {
  if (request.height == 0) return PixelsOfPoints(kDefaultPoints, twips_per_pixel);
  if (request.height < 0) return -request.height;
  return request.height / kCellPerCharacter;
}

}  // namespace

QFont ChartFace(const CanvasFont& request, double twips_per_pixel) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferNoHinting);
  const double requested = RequestedPixels(request, twips_per_pixel);
  const double pixels =
      std::max(requested, PixelsOfPoints(kSmallestLegiblePoints, twips_per_pixel));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(request.weight, 100, 900)));
  if (request.width != 0 && requested > 0) {
    // A raised size raises the width with it.
    const double width = std::abs(request.width) * pixels / requested;
    const double natural = QFontMetricsF(font).averageCharWidth();
    if (natural > 0) {
      const int stretch = static_cast<int>(std::lround(100 * width / natural));
      font.setStretch(std::clamp(stretch, kLeastStretch, kMostStretch));
    }
  }
  return font;
}

}  // namespace spc
