// The surface every chart is drawn on: a widget, an image or a printed page. Positions are twips
// (1440 to the inch) from the top left corner, y growing downwards; pen widths and font sizes are
// in the surface's own pixels, which TwipsPerPixelX and TwipsPerPixelY relate to twips.
#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>

namespace spc {

// Red in the lowest byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour RgbColour(int red, int green, int blue) {
  return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) |
         (static_cast<Colour>(blue) << 16);
}

namespace colours {
constexpr Colour kBlack = RgbColour(0, 0, 0);
constexpr Colour kWhite = RgbColour(255, 255, 255);
constexpr Colour kRed = RgbColour(255, 0, 0);
constexpr Colour kGreen = RgbColour(0, 255, 0);
constexpr Colour kBlue = RgbColour(0, 0, 255);
constexpr Colour kYellow = RgbColour(255, 255, 0);
// The system colour of scroll bars, which the surface resolves when it paints.
constexpr Colour kScrollBars = 0x80000000;
}  // namespace colours

enum class PenStyle {
  kSolid = 0,
  kDash = 1,
  kDot = 2,
  kDashDot = 3,
  kDashDotDot = 4,
  kInvisible = 5,  // Lines and outlines are not drawn; filled boxes are still filled.
};

enum class FillStyle {
  kSolid = 0,
  kTransparent = 1,
  kHorizontalLines = 2,
  kVerticalLines = 3,
  kUpwardDiagonal = 4,
  kDownwardDiagonal = 5,
  kCross = 6,
  kDiagonalCross = 7,
};

enum class HorizontalAlign { kLeft, kRight, kCentre };
enum class VerticalAlign { kTop, kBaseline, kBottom };

// A font for one text. Sizes are in the surface's pixels: a negative height asks for that
// character height, a positive one for that cell height (characters and the space above them), and
// 0 for the default size. A width of 0 keeps the face's own proportions.
struct CanvasFont {
  int height = 0;
  int width = 0;
  int escapement = 0;  // Angle of the line of text, tenths of a degree anticlockwise.
  int weight = 400;    // 400 normal, 700 bold.
  HorizontalAlign horizontal = HorizontalAlign::kLeft;
  VerticalAlign vertical = VerticalAlign::kTop;

  bool operator==(const CanvasFont&) const = default;
};

class ChartCanvas {
 public:
  virtual ~ChartCanvas() = default;

  // Paints the whole surface white.
  virtual void Clear() = 0;

  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // Pen width in pixels, of lines, box outlines and circles.
  virtual double DrawWidth() const = 0;
  virtual void SetDrawWidth(double pixels) = 0;
  virtual PenStyle DrawStyle() const = 0;
  virtual void SetDrawStyle(PenStyle style) = 0;
  // How boxes and circles are filled.
  virtual FillStyle Fill() const = 0;
  virtual void SetFill(FillStyle style) = 0;
  virtual Colour FillColour() const = 0;
  virtual void SetFillColour(Colour colour) = 0;
  virtual Colour ForeColour() const = 0;
  virtual void SetForeColour(Colour colour) = 0;

  virtual void Line(QPointF from, QPointF to, Colour colour) = 0;
  // In the foreground colour.
  void Line(QPointF from, QPointF to) { Line(from, to, ForeColour()); }
  // The outline of the box between two corners, its inside filled as Fill and FillColour say; a
  // horizontal line when both corners have the same y.
  virtual void Box(QPointF corner, QPointF opposite, Colour colour) = 0;
  // The box between two corners, filled and outlined in one colour.
  virtual void FilledBox(QPointF corner, QPointF opposite, Colour colour) = 0;
  // A circle outlined in `colour` and filled as Fill and FillColour say. An aspect other than 1
  // makes an ellipse: above 1 the radius is the half-height, below it the half-width.
  virtual void Circle(QPointF centre, double radius, Colour colour, double aspect) = 0;
  void Circle(QPointF centre, double radius, Colour colour) { Circle(centre, radius, colour, 1); }
  // Text in the foreground colour whose reference point, chosen by the font's alignment, lies at
  // `at`. Requests too small to read are drawn at the smallest legible size.
  virtual void Text(QPointF at, const QString& text, const CanvasFont& font) = 0;
};

}  // namespace spc
