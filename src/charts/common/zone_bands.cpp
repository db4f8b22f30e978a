/*
 * Paints the background of a control chart and the values beside it. Levels run from 1 at the
 * upper limit to 7 at the lower, one zone apart, with the centre at 4. ZoneBandColours picks the
 * colours and PaintBands fills the six zones, leaving its fill and pen style on the canvas for the
 * sigma lines. EndBands then sets the pen solid again, so it has to follow before other lines are
 * drawn.
 */
#include "charts/common/zone_bands.h"

#include <algorithm>

#include "platform/user_settings.h"
#include "engine/chart_numbers.h"
#include "engine/zone_colours.h"

namespace spc {
namespace {

std::optional<Colour> ColourSetting(const QString& key) {
  QString text = GetSetting(key);
  if (text.isEmpty()) return std::nullopt;
  return HexColour(text);
}

struct SigmaLine {
  int level;
  Colour colour;
  const char* caption;
};

// Level 4, the centre, is left out; it is not a sigma line.
constexpr std::array<SigmaLine, 4> kSigmaLines = {{{2, colours::kRed, " +2s"},
                                                   {3, colours::kYellow, " +1s"},
                                                   {5, colours::kYellow, " -1s"},
                                                   {6, colours::kRed, " -2s"}}};

}  // namespace

BandColours ZoneBandColours(bool several_revisions) {
  return ZoneBandColours(several_revisions, {RgbColour(255, 204, 204), RgbColour(255, 255, 153),
                                             RgbColour(102, 255, 51), RgbColour(255, 0, 110)});
}

BandColours ZoneBandColours(bool white, const BandColours& defaults) {
  if (white) return {colours::kWhite, colours::kWhite, colours::kWhite, colours::kWhite};
  BandColours bands = defaults;
  // The pointers lead into the local copy, so a setting that is present overwrites its default in
  // the result and the others stay as they were.
  const std::array<std::pair<std::uint32_t*, const char*>, 4> settings = {
      {{&bands.FirstColor, "ChartFirstBand"},
       {&bands.SecondColor, "ChartSecondBand"},
       {&bands.ThirdColor, "ChartThirdBand"},
       {&bands.FourthColor, "ChartFourthBand"}}};
  for (const auto& [colour, key] : settings) {
    if (const std::optional<Colour> chosen = ColourSetting(key)) *colour = *chosen;
  }
  return bands;
}

void PaintBands(ChartCanvas& canvas, const ChartFrame& frame, const std::array<Colour, 6>& colours,
                int fill_style) {
  // Keeps a stored style within the range of the cast: 9 becomes 7 and -1 becomes 0.
  canvas.SetFill(static_cast<FillStyle>(std::clamp(fill_style, 0, 7)));
  canvas.SetDrawStyle(canvas.Fill() == FillStyle::kTransparent ? PenStyle::kInvisible
                                                               : PenStyle::kSolid);
  // The zones stay in sight whatever the style: it is for what is drawn over them.
  for (int band = 0; band < 6; ++band) {
    canvas.SetFillColour(colours[band]);
    canvas.FilledBox({frame.left, frame.Level(band + 1)}, {frame.right, frame.Level(band + 2)},
                     colours[band]);
  }
}

void PaintSigmaLines(ChartWriter& writer, const ChartFrame& frame, int current_tab, double rise) {
  ChartCanvas& canvas = writer.canvas();
  // The width is put back at the end, but the font set below stays on the writer, so the caller
  // must choose its own before writing more.
  const double width = canvas.DrawWidth();
  canvas.SetDrawWidth(1);
  writer.Font(6.2, 2.8, 0, CaptionWeight(current_tab, 400), kLeftTop);
  for (const SigmaLine& line : kSigmaLines) {
    PaintLevel(canvas, frame, line.level, line.colour);
    writer.Write({frame.right, frame.Level(line.level) - rise}, line.caption);
  }
  canvas.SetDrawWidth(width);
}

void PaintZoneValues(ChartWriter& writer, const ChartFrame& frame, double right, double ucl,
                     double lcl, int decimals, int current_tab, ValueBand between) {
  writer.Font(6.2, 2.8, 0, CaptionWeight(current_tab, 400), kRightTop);
  // With the limits' values, seven values stand a zone apart. Every second, or only the centre's,
  // is written where a zone is narrower than a line, so that no two touch; lines may share a
  // pixel.
  const double pixel = writer.canvas().TwipsPerPixelY();
  const double line = writer.LineTwips() - pixel;
  if (3 * frame.step < line) return;
  // With a line of 180 twips, zones of 200 give every value, zones of 100 give k = 2 and 4, zones
  // of 70 give only k = 3, the centre, and zones of 50 have already returned.
  const int stride = frame.step >= line ? 1 : 2 * frame.step >= line ? 2 : 3;
  for (int k = stride; k <= 5; k += stride) {
    const double top = frame.Level(k + 1) - frame.step * 0.4;
    // Skips this value alone; those further down may still fit. One pixel of overlap is allowed at
    // the top, none at the bottom.
    if (top < between.top - pixel || top + line > between.bottom) continue;
    // With limits 16 and 4, k = 1 gives 14 and k = 3 gives 10, the centre.
    writer.Write({right, top}, LimitText(ucl - (ucl - lcl) * k / 6, decimals));
  }
}

QString LimitText(double value, int decimals) { return DecToFixed(value, decimals); }

void EndBands(ChartCanvas& canvas) { canvas.SetDrawStyle(PenStyle::kSolid); }

void PaintLevel(ChartCanvas& canvas, const ChartFrame& frame, double level, Colour colour) {
  canvas.Box({frame.left, frame.Level(level)}, {frame.right, frame.Level(level)}, colour);
}

}  // namespace spc
