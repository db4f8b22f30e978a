#include "charts/individuals/individual_bands.h"

#include <array>
#include <span>

#include "platform/number_text.h"
#include "charts/common/zone_bands.h"

namespace spc {
namespace {

// Band edges in rows; the measurement form's narrow zones keep the fractions it always drew.
constexpr std::array<double, 7> kStandardEdges = {1, 2, 3, 4, 5, 6, 7};
constexpr std::array<double, 7> kNarrowOnline = {1, 1.3, 1.902, 4, 6.1, 6.699, 7};
constexpr std::array<double, 7> kNarrowChartForm = {1, 1.3, 1.9, 4, 6.1, 6.7, 7};
constexpr std::array<double, 4> kUpperOnlyOnline = {1, 3, 5.001, 7};
constexpr std::array<double, 4> kUpperOnlyChartForm = {1, 3, 5, 7};
// A lower limit alone: the same zones upside down.
constexpr std::array<double, 4> kLowerOnly = {1, 3, 5, 7};

struct Rows {
  double top;
  double bottom;
};

// The fourth colour: one box reaching above the upper limit, one below the lower.
constexpr Rows kAboveOnline = {0.5, 6.75};
constexpr Rows kBelowOnline = {2, 7.5};
constexpr Rows kAboveChartForm = {0.25, 7};
constexpr Rows kBelowChartForm = {1, 7.75};

struct Bracket {
  double inner;  // x in column widths, before the left divisor.
  double top;
  double gap_top;
  double gap_bottom;
  double bottom;
  double label_x;  // Column widths per label x.
  double label_row;
  const char* label;
};

constexpr std::array<Bracket, 2> kBrackets = {{{0.25, 1.3, 3.4, 3.8, 6.699, 2.25, 3.5, "90%"},
                                               {0.5, 1.902, 3.8, 4.2, 6.1, 1.35, 3.9, "70%"}}};

// Shares of the span in per cent, the share from the band to the nearer limit that its label
// gives, and the label's offset in pixels from the band's edge.
struct Share {
  double percent;
  double label;
  bool at_bottom;
  double offset;
};

constexpr std::array<Share, 6> kShares = {{{12.5, 50, false, -7},
                                           {12.5, 37.5, false, -7},
                                           {25, 25, false, -7},
                                           {25, 25, true, -10},
                                           {12.5, 37.5, false, 10},
                                           {12.5, 50, false, 10}}};

// The colour of a band of the six counted from the top.
Colour BandColour(const BandColours& colours, std::size_t band) {
  switch (band) {
    case 0:
    case 5: return colours.FirstColor;
    case 1:
    case 4: return colours.SecondColor;
    default: return colours.ThirdColor;
  }
}

void Band(ChartCanvas& canvas, const IndividualsLayout& layout, double top, double bottom,
          Colour colour) {
  canvas.SetFillColour(colour);
  canvas.Box({layout.left(), top}, {layout.right(), bottom}, colour);
}

std::span<const double> EdgesOf(const IndividualsLayout& layout, const BandChoice& choice) {
  if (choice.lower_only()) return kLowerOnly;
  if (choice.upper_only()) {
    return layout.online() ? std::span<const double>(kUpperOnlyOnline) : kUpperOnlyChartForm;
  }
  if (!choice.narrow) return kStandardEdges;
  return layout.online() ? std::span<const double>(kNarrowOnline) : kNarrowChartForm;
}

void PaintBrackets(ChartWriter& writer, const IndividualsLayout& layout) {
  ChartCanvas& canvas = writer.canvas();
  const double outer = layout.W / layout.left_divisor;
  for (const Bracket& b : kBrackets) {
    const double inner = layout.W * b.inner / layout.left_divisor;
    canvas.Line({outer, layout.Row(b.top)}, {inner, layout.Row(b.top)}, colours::kBlack);
    canvas.Line({inner, layout.Row(b.top)}, {inner, layout.Row(b.gap_top)}, colours::kBlack);
    canvas.Line({inner, layout.Row(b.gap_bottom)}, {inner, layout.Row(b.bottom)}, colours::kBlack);
    canvas.Line({inner, layout.Row(b.bottom)}, {outer, layout.Row(b.bottom)}, colours::kBlack);
    writer.Write({layout.W / b.label_x / layout.left_divisor, layout.Row(b.label_row)}, b.label);
  }
}

}  // namespace

BandColours IndividualBandColours(bool transparent) {
  return ZoneBandColours(transparent, {RgbColour(255, 204, 204), RgbColour(255, 255, 153),
                                       colours::kGreen, RgbColour(255, 0, 110)});
}

Sides IndividualSides(const ChartLimits& limits) {
  const bool upper = limits.USLChart.has_value();
  if (limits.OneSideIndForChart == u"U") return upper ? Sides::kUpperOnly : Sides::kNone;
  const bool lower = limits.LSLChart.has_value();
  if (upper && lower) return Sides::kBoth;
  if (upper) return Sides::kUpperOnly;
  return lower ? Sides::kLowerOnly : Sides::kNone;
}

void PaintIndividualBands(ChartWriter& writer, const IndividualsLayout& layout,
                          const BandColours& colours, const BandChoice& choice) {
  ChartCanvas& canvas = writer.canvas();
  writer.Font(6, 3, 0, 500, kRightTop);
  // Without either limit nothing is coloured.
  if (choice.sides == Sides::kNone) return;
  if (!choice.narrow) {
    const Rows above = layout.online() ? kAboveOnline : kAboveChartForm;
    const Rows below = layout.online() ? kBelowOnline : kBelowChartForm;
    if (choice.upper()) {
      Band(canvas, layout, layout.Row(above.top), layout.Row(above.bottom), colours.FourthColor);
    }
    if (choice.lower()) {
      Band(canvas, layout, layout.Row(below.top), layout.Row(below.bottom), colours.FourthColor);
    }
  }
  if (!choice.shares) {
    const std::span<const double> edges = EdgesOf(layout, choice);
    // A lower limit alone takes the lower three of the six, its outer zone at the bottom.
    const std::size_t first = choice.lower_only() ? 3 : 0;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
      Band(canvas, layout, layout.Row(edges[band]), layout.Row(edges[band + 1]),
           BandColour(colours, first + band));
    }
  }
  if (choice.brackets) PaintBrackets(writer, layout);
}

double OnlineBandsBottom(const IndividualsLayout& layout, const BandChoice& choice) {
  return layout.Row(choice.narrow || !choice.lower() ? 7 : kBelowOnline.bottom);
}

void PaintShareBands(ChartWriter& writer, const IndividualsLayout& layout,
                     const BandColours& colours, const BandChoice& choice, bool labelled) {
  ChartCanvas& canvas = writer.canvas();
  // Online the bands begin just below the top of the fourth colour's box, when there is one.
  const double box_top = choice.narrow ? 0 : layout.Row(kAboveOnline.top);
  const double first_top = layout.online() ? (box_top + 1) * 2 : layout.Row(1);
  const double span = layout.online() ? layout.Row(7) - 2 * box_top : layout.Row(7) - layout.Row(1);
  if (layout.online())
    canvas.Line({layout.left(), first_top}, {layout.right(), first_top}, colours::kBlack);
  const double pixel = canvas.TwipsPerPixelY();
  double top = first_top;
  for (std::size_t band = 0; band < kShares.size(); ++band) {
    const Share& share = kShares[band];
    const double bottom = top + span * share.percent / 100;
    Band(canvas, layout, top, bottom, BandColour(colours, band));
    if (labelled) {
      writer.Write({(layout.right_factor + 0.05) * layout.W,
                    (share.at_bottom ? bottom : top) + share.offset * pixel},
                   GeneralText(share.label) + "%", 1);
    }
    top = bottom;
  }
  canvas.Line({layout.left(), top}, {layout.right(), top}, colours::kBlack);
}

}  // namespace spc
