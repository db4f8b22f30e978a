#include "engine/chart_text.h"

#include <array>
#include <optional>

#include "platform/rounding.h"

namespace spc {
namespace {

// GDI's text-alignment flags.
constexpr int kRightFlag = 2;
constexpr int kCentreFlags = 6;
constexpr int kBottomFlag = 8;
constexpr int kBaselineFlags = 24;

// Sizes of the fixed styles: on screen per unit of zoom, on paper in twips, which keeps a printed
// text at the same size in points whatever the printer's resolution.
struct StyleSizes {
  int alignment;
  std::optional<int> escapement;  // Otherwise the font variables'.
  int weight;
  double screen_height;
  double screen_width;
  double printed_height;
  double printed_width;
};

constexpr std::array kFixedStyles = {
    StyleSizes{kRightFlag, std::nullopt, 400, 6, 3, -180, -60},    // kRight
    StyleSizes{kRightFlag, std::nullopt, 500, 6, 2.6, -180, -60},  // kBoldRight
    StyleSizes{kRightFlag, 900, 400, 5, 3, -150, -60},             // kUpwards
    StyleSizes{0, 2700, 400, 6, 3, -150, -60},                     // kDownwards
    StyleSizes{0, 0, 500, 6, 2.6, -150, -65},                      // kSmall
    StyleSizes{0, 0, 500, 6.7, 2.9, -167.5, -72.5},                // kLarge
};

// The chart style's sizes, by the size mode first, then by what the text is.
constexpr StyleSizes kSmallMode = {0, std::nullopt, 0, 9, 3.5, 0, 0};
constexpr StyleSizes kSmallerMode = {0, std::nullopt, 0, 8, 3.5, 0, 0};
constexpr StyleSizes kTitle = {0, std::nullopt, 0, 6, 2.5, 0, 0};
constexpr StyleSizes kPrinted = {0, std::nullopt, 0, 0, 0, -150, -60};
constexpr StyleSizes kPrintedCombined = {0, std::nullopt, 0, 0, 0, -120, -36};

bool IsTitle(const QString& text) {
  return text.trimmed().contains(QLatin1String("CHART"), Qt::CaseInsensitive);
}

void SetSize(CanvasFont& font, double height, double width) {
  font.height = RoundToWhole(height);
  font.width = RoundToWhole(width);
}

void SetPrintedSize(CanvasFont& font, const StyleSizes& sizes, const ChartCanvas& canvas) {
  SetSize(font, sizes.printed_height / canvas.TwipsPerPixelY(),
          sizes.printed_width / canvas.TwipsPerPixelY());
}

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
  const double zoom = request.zoom;
  if (request.size_mode == 1 || request.size_mode == -1) {
    const StyleSizes& mode = request.size_mode == 1 ? kSmallMode : kSmallerMode;
    SetSize(font, zoom * mode.screen_height, zoom * mode.screen_width);
  } else if (request.printing) {
    SetPrintedSize(font, request.combine_print ? kPrintedCombined : kPrinted, canvas);
  } else if (IsTitle(text)) {
    SetSize(font, zoom * kTitle.screen_height, zoom * kTitle.screen_width);
  } else {
    SetSize(font, variables.height_factor * zoom, variables.width_factor * zoom);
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
  if ((alignment & kBaselineFlags) == kBaselineFlags) return VerticalAlign::kBaseline;
  if ((alignment & kBottomFlag) != 0) return VerticalAlign::kBottom;
  return VerticalAlign::kTop;
}

CanvasFont ChartFont(TextStyle style, const FontVariables& variables, const QString& text,
                     const TextRequest& request, const ChartCanvas& canvas) {
  if (style == TextStyle::kChart) return ChartStyleFont(variables, text, request, canvas);
  const StyleSizes& sizes = kFixedStyles[static_cast<int>(style) - 1];
  CanvasFont font;
  font.escapement = sizes.escapement.value_or(RoundToWhole(variables.escapement));
  font.weight = sizes.weight;
  SetAlignment(font, sizes.alignment);
  if (request.printing) {
    SetPrintedSize(font, sizes, canvas);
  } else {
    SetSize(font, request.zoom * sizes.screen_height, request.zoom * sizes.screen_width);
  }
  return font;
}

void WriteChartText(ChartCanvas& canvas, QPointF at, const QString& text, TextStyle style,
                    const FontVariables& variables, const TextRequest& request) {
  canvas.Text(at, text, ChartFont(style, variables, text, request, canvas));
}

}  // namespace spc
