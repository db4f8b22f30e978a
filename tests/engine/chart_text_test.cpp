/*
 * Checks how ChartFont turns a text style, the engine's font variables and a request into a canvas
 * font, and that WriteChartText draws with that font. Recording canvases stand in for screen and
 * printer and differ in their twips per pixel, on which the printed sizes depend. Sizes are whole
 * pixels, and a negative one appears only in the printed cases.
 */
#include "engine/chart_text.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace spc {
namespace {

// Twips per pixel: 1440 twips to the inch make 15 at 96 dots per inch and 2.4 at 600.
constexpr double kScreen = 15;
constexpr double kPrinterAt600Dpi = 2.4;

struct SizeCase {
  const char* what;
  QString text;
  TextRequest request;
  double twips_per_pixel;
  int height;
  int width;
};

// The size mode comes first: small mode gives 14 by 5 on screen and on paper alike. Without it,
// the screen size is factor times zoom, 7.8 * 2 = 15.6, so 16 high, and 4 * 2 = 8 wide. A title
// ignores these factors and is recognised whatever its case and surrounding blanks.
TEST(ChartFont, ChoosesSizesBySizeModeThenPrinterThenTitle) {
  const FontVariables variables{.height_factor = 7.8, .width_factor = 4};
  const SizeCase cases[] = {
      {"small mode, halves to even", "10.5", {.zoom = 1.5, .size_mode = 1}, kScreen, 14, 5},
      {"smaller mode", "10.5", {.zoom = 1.5, .size_mode = -1}, kScreen, 12, 5},
      {"small mode on paper",
       "10.5",
       {.zoom = 1.5, .printing = true, .size_mode = 1},
       kPrinterAt600Dpi,
       14,
       5},
      {"font variables", "UCL", {.zoom = 2}, kScreen, 16, 8},
      {"a title", "  x-bar chart ", {.zoom = 2}, kScreen, 12, 5},
      {"a title on paper",
       "X-BAR CHART",
       {.zoom = 2, .printing = true},
       kPrinterAt600Dpi,
       -62,
       -25},
      {"combined page",
       "UCL",
       {.zoom = 2, .printing = true, .combine_print = true},
       kPrinterAt600Dpi,
       -50,
       -15},
      {"no zoom", "UCL", {.zoom = 0}, kScreen, 0, 0},
  };
  const RecordingCanvas screen(1000, 1000, kScreen);
  const RecordingCanvas printer(1000, 1000, kPrinterAt600Dpi);
  for (const SizeCase& c : cases) {
    // The exact comparison of doubles holds because the cases carry these very constants, not
    // computed values.
    const ChartCanvas& canvas = c.twips_per_pixel == kScreen ? screen : printer;
    const CanvasFont font = ChartFont(TextStyle::kChart, variables, c.text, c.request, canvas);
    EXPECT_EQ(font.height, c.height) << c.what;
    EXPECT_EQ(font.width, c.width) << c.what;
  }
}

TEST(ChartFont, TakesWeightAngleAndAlignmentFromTheVariablesUnlessTheCallOverrides) {
  const RecordingCanvas canvas(1000, 1000);
  // One number carries both alignments: in 30 the 6 means centred and the 24 means on the
  // baseline. HorizontalAlignOf and VerticalAlignOf each pick out their own part.
  const FontVariables variables{.escapement = 2700, .weight = 400, .alignment = 6 + 24};
  const CanvasFont plain = ChartFont(TextStyle::kChart, variables, "1.5", {.zoom = 1}, canvas);
  EXPECT_EQ(plain.weight, 400);
  EXPECT_EQ(plain.escapement, 2700);
  EXPECT_EQ(plain.horizontal, HorizontalAlign::kCentre);
  EXPECT_EQ(plain.vertical, VerticalAlign::kBaseline);
  EXPECT_EQ(ChartFont(TextStyle::kChart, variables, "1.5", {.weight = 700}, canvas).weight, 700);
  EXPECT_EQ(HorizontalAlignOf(2), HorizontalAlign::kRight);
  EXPECT_EQ(VerticalAlignOf(8), VerticalAlign::kBottom);
}

TEST(ChartFont, GivesTheFixedStylesTheirOwnLook) {
  const RecordingCanvas screen(1000, 1000, kScreen);
  const RecordingCanvas printer(1000, 1000, kPrinterAt600Dpi);
  // Values unlike those of the fixed styles, so that a style taking one over shows it. Upwards
  // text keeps its own angle of 900, in tenths of a degree, and its weight of 400; bold right text
  // has its own weight but does take the angle of 450.
  const FontVariables variables{.height_factor = 99, .escapement = 450, .weight = 900};
  const CanvasFont upwards = ChartFont(TextStyle::kUpwards, variables, "mm", {.zoom = 2}, screen);
  EXPECT_EQ(upwards, (CanvasFont{.height = 10,
                                 .width = 6,
                                 .escapement = 900,
                                 .weight = 400,
                                 .horizontal = HorizontalAlign::kRight}));
  const CanvasFont right =
      ChartFont(TextStyle::kBoldRight, variables, "mm", {.printing = true}, printer);
  EXPECT_EQ(right, (CanvasFont{.height = -75,
                               .width = -25,
                               .escapement = 450,
                               .weight = 500,
                               .horizontal = HorizontalAlign::kRight}));
  // 167.5 / 2.4 = 69.79 and 72.5 / 2.4 = 30.2.
  const CanvasFont large =
      ChartFont(TextStyle::kLarge, variables, "mm", {.printing = true}, printer);
  EXPECT_EQ(large.height, -70);
  EXPECT_EQ(large.width, -30);
}

TEST(WriteChartText, WritesOnceAtTheGivenTwips) {
  RecordingCanvas canvas(1000, 1000);
  // The position must arrive in twips as given, with no conversion to pixels, and the font is the
  // one ChartFont chooses: a factor of 6 at zoom 1 is 6 high.
  WriteChartText(canvas, {150, 300}, "LCL", TextStyle::kChart, {.height_factor = 6}, {.zoom = 1});
  ASSERT_EQ(canvas.calls().size(), 1U);
  const TextCall call = canvas.Of<TextCall>().front();
  EXPECT_EQ(call.at, QPointF(150, 300));
  EXPECT_EQ(call.text, "LCL");
  EXPECT_EQ(call.font.height, 6);
}

}  // namespace
}  // namespace spc
