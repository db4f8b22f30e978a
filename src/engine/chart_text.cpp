/*
 * Works out the font of each chart text and hands it to the canvas with the text. ChartFont sends
 * the chart style to ChartStyleFont and takes the other styles from a fixed table; both paths fill
 * a CanvasFont through SetAlignment and SetSize. Sizes are multiplied by the zoom for the screen,
 * or turned from twips into printer pixels for paper.
 */
#include "engine/chart_text.h"

#include <array>
#include <optional>

#include "platform/rounding.h"

namespace spc {
namespace {

// The alignment flags of FontVariables.
constexpr int kRightFlag = 2;
// Holds the bit of kRightFlag as well, 6 being 2 + 4, so centring has to be tested before right
// alignment.
constexpr int kCentreFlags = 6;
constexpr int kBottomFlag = 8;
constexpr int kBaselineFlags = 24;

struct Size {
  double height;
  double width;
};

// On screen per unit of zoom; on paper in twips, which keeps a printed text at the same size in
// points whatever the printer's resolution.
struct FixedStyle {
  int alignment;
  std::optional<int> escapement;  // Otherwise the font variables'.
  int weight;
  Size screen;
  Size printed;
};

// ChartFont indexes this table by the style's enum value minus 1, so the rows must keep the order
// of TextStyle after kChart.
constexpr std::array kFixedStyles = {
    FixedStyle{kRightFlag, std::nullopt, 400, {6, 3}, {-180, -60}},    // kRight
    FixedStyle{kRightFlag, std::nullopt, 500, {6, 2.6}, {-180, -60}},  // kBoldRight
    FixedStyle{kRightFlag, 900, 400, {5, 3}, {-150, -60}},             // kUpwards
    FixedStyle{0, 2700, 400, {6, 3}, {-150, -60}},                     // kDownwards
    FixedStyle{0, 0, 500, {6, 2.6}, {-150, -65}},                      // kSmall
    FixedStyle{0, 0, 500, {6.7, 2.9}, {-167.5, -72.5}},                // kLarge
};

// The chart style's sizes: by the size mode first, then on paper, then by what the text is.
constexpr Size kSmallMode = {9, 3.5};
constexpr Size kSmallerMode = {8, 3.5};
constexpr Size kPrinted = {-150, -60};
constexpr Size kPrintedCombined = {-120, -36};
constexpr Size kTitle = {6, 2.5};

bool IsTitle(const QString& text) {
  return text.trimmed().contains(QLatin1String("CHART"), Qt::CaseInsensitive);
}

void SetSize(CanvasFont& font, Size size, double factor) {
  font.height = RoundToWhole(size.height * factor);
  font.width = RoundToWhole(size.width * factor);
}

// The factor from twips to printer pixels: at 15 twips per pixel a height of -180 becomes -12.
// Widths use this vertical factor too.
double PerPrinterPixel(const ChartCanvas& canvas) { return 1 / canvas.TwipsPerPixelY(); }

void SetAlignment(CanvasFont& font, int alignment) {
  font.horizontal = HorizontalAlignOf(alignment);
  font.vertical = VerticalAlignOf(alignment);
}

CanvasFont ChartStyleFont(const FontVariables& variables, const QString& text,
                          const TextRequest& request, const ChartCanvas& canvas) {
  CanvasFont font;
  font.escapement = RoundToWhole(variables.escapement);
  font.weight = request.weight > 0 ? request.weight : RoundToWhole(variables.weight);
  SetAlignment(font, variables.alignment);
  // The size mode wins over printing, so such a text is scaled by the zoom on paper too; the title
  // size is reached only on screen.
  if (request.size_mode == 1 || request.size_mode == -1) {
    SetSize(font, request.size_mode == 1 ? kSmallMode : kSmallerMode, request.zoom);
  } else if (request.printing) {
    SetSize(font, request.combine_print ? kPrintedCombined : kPrinted, PerPrinterPixel(canvas));
  } else if (IsTitle(text)) {
    SetSize(font, kTitle, request.zoom);
  } else {
    SetSize(font, {variables.height_factor, variables.width_factor}, request.zoom);
  }
  return font;
}

}  // namespace

HorizontalAlign HorizontalAlignOf(int alignment) {
  if ((alignment & kCentreFlags) == kCentreFlags) return HorizontalAlign::kCentre;
  if ((alignment & kRightFlag) != 0) return HorizontalAlign::kRight;
  return HorizontalAlign::kLeft;
}

VerticalAlign VerticalAlignOf(int alignment) {
  // Both bits must be set, since 8 alone means bottom. An added value such as 30 gives the
  // baseline here and the centre in HorizontalAlignOf.
  if ((alignment & kBaselineFlags) == kBaselineFlags) return VerticalAlign::kBaseline;
  if ((alignment & kBottomFlag) != 0) return VerticalAlign::kBottom;
  return VerticalAlign::kTop;
}

CanvasFont ChartFont(TextStyle style, const FontVariables& variables, const QString& text,
                     const TextRequest& request, const ChartCanvas& canvas) {
  if (style == TextStyle::kChart) return ChartStyleFont(variables, text, request, canvas);
  const FixedStyle& fixed = kFixedStyles[static_cast<int>(style) - 1];
  CanvasFont font;
  // kRight and kBoldRight take the angle of the font variables; a stored 0, as in kSmall, counts
  // as a value and keeps the text upright.
  font.escapement = fixed.escapement.value_or(RoundToWhole(variables.escapement));
  font.weight = fixed.weight;
  SetAlignment(font, fixed.alignment);
  if (request.printing) {
    SetSize(font, fixed.printed, PerPrinterPixel(canvas));
  } else {
    SetSize(font, fixed.screen, request.zoom);
  }
  return font;
}

void WriteChartText(ChartCanvas& canvas, QPointF at, const QString& text, TextStyle style,
                    const FontVariables& variables, const TextRequest& request) {
  canvas.Text(at, text, ChartFont(style, variables, text, request, canvas));
}

}  // namespace spc
