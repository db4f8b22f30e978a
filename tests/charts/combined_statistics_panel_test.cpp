/*
 * Draws the statistics panel from one fixed summary and compares what reaches the canvas. Most
 * tests change a copy of that summary, let `Draw` turn the recorded texts into a map from pixel
 * position to text, and look a line up by its column and by `Row`, which converts a layout height
 * into a pixel row. The test of the rules reads the recorded lines instead, and the last one
 * checks the fullest panel at common screen sizes. The engine belongs to the fixture, so a layout
 * flag set in a test stays set for its later drawings.
 */
#include "charts/histogram/combined_statistics_panel.h"

#include "platform/error.h"
#include "support/panel_inputs.h"
#include "support/panel_pictures.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/screen_layout.h"

namespace spc {
namespace {

using testing::Contains;
using testing::Not;

// Five readings of limits 8 and 14 after a chi-square test found them normal, two decimals.
HistogramSummary WorkedSummary() {
  HistogramSummary summary;
  summary.inputs = WorkedPanelInputs();
  summary.inputs.RBarText = "2.5";
  summary.inputs.UseNormalityTest = true;
  summary.inputs.UseChiSquare = true;
  summary.NoOfReadings = 5;
  // The summary is filled in by hand and not computed from readings, so a test can change one
  // figure without the others following.
  summary.Mean = 11;
  summary.StdDeviation = 2.34521;
  summary.XMin = 9;
  summary.XMax = 15;
  summary.Skewness = 1.74;
  summary.Kurtosis = 3.32;
  summary.ChiSquareResult = 1;
  summary.ChiSquareShown = 1.65;
  summary.ConfidenceLevel = 0.001;
  summary.DegreeOfFreedom = 3;
  summary.CapabilityIndexCount = 4;
  summary.CapabilityMethod = "S";
  summary.CapabilityMethodText = "Using Standard Normal Method";
  summary.NormalityResultText = "Data is normal.";
  summary.SigmaPercentMinus1 = 60;
  summary.SigmaPercentPlus2 = 20;
  summary.OutOfToleranceCount = 1;
  summary.DefectsPerMillion = 200545;
  summary.DefectsPerMillionRBar = 157255;
  return summary;
}

class CombinedStatisticsPanelTest : public SandboxTest {
 protected:
  CombinedStatisticsPanelTest() {
    // Zoom 2 is also built into `Row`; the two have to change together.
    SetScreenLayout(engine.layout, 2);
    engine.limits.UCLXBar = 13.5;
    engine.limits.LCLXBar = 8.5;
    engine.limits.UCLs = "5.275";
    engine.limits.LCLs = "0";
  }

  // The texts by their pixel position. At zoom 2, 12000 by 14400 twips lie in the band of offset
  // 10, with rows far enough apart for the text.
  std::map<std::pair<int, int>, std::string> Draw(const HistogramSummary& summary) {
    RecordingCanvas canvas(12000, 14400);
    ShowCombDetail(engine, canvas, summary);
    std::map<std::pair<int, int>, std::string> texts;
    for (const TextCall& text : canvas.Of<TextCall>()) {
      // Twips are cut down to whole pixels. If two texts started at the same pixel, the later one
      // would replace the earlier in the map.
      texts[{static_cast<int>(text.at.x() / 15), static_cast<int>(text.at.y() / 15)}] =
          text.text.toStdString();
    }
    return texts;
  }
  // The height `k` is doubled by the zoom, divided by 15 twips to the pixel and moved down by 20
  // pixels. Height 1200 gives 160 + 20 = 180, and 2000 gives 286.67, rounded to 287.
  static int Row(int k) { return static_cast<int>(std::lround(k * 2 / 15.0 + 20)); }

  ChartEngineState engine;
};

constexpr int kFirst = 600;  // 12000 / 10 * 7.5 / 15
// 96 pixels, or 1440 twips, to the right of the first column.
constexpr int kSecond = 696;

TEST_F(CombinedStatisticsPanelTest, TwoColumnsOfBlocksInTheRightQuarter) {
  const auto texts = Draw(WorkedSummary());
  // Pairs of layout height and text, with the captions' uneven spacing exactly as drawn. Figures
  // are shown from the summary and the limits: the level 0.001 reads as 100 * (1 - 0.001) =
  // 99.90%, the deviation 2.34521 as 2.35 and the range limit 5.275 as 5.28.
  const std::pair<int, const char*> first[] = {{1200, "LSL  : 8"},
                                               {1320, "Abs Nom : 11.00"},
                                               {1440, "Xmax : 15"},
                                               {1560, "N : 5"},
                                               {1840, "Control Chart"},
                                               {2000, "UCLx : 13.50"},
                                               {2120, "UCLr : 5.28"},
                                               {2240, "Xdbar : 11.00"},
                                               {2360, "S SQRT : 2.35"},
                                               {2640, "Normality Test"},
                                               {2800, "Result : Data is normal."},
                                               {2920, "Skewness : 1.74"},
                                               {3040, "Chi- Square:1.65"},
                                               {3160, "Conf. Level : 99.90%"},
                                               {3280, "Deg. of Freedom : 3"},
                                               {3560, "Sigma Distribution"},
                                               {3720, "+3Sigma% : 0.00"},
                                               {3840, "+2 Sigma% : 20.00"},
                                               {3960, "+1Sigma% : 0.00"},
                                               {4280, "Capability Analysis"},
                                               {4400, "Using Standard Normal Method"},
                                               {4520, "Cp : 0.40"},
                                               {4640, "Pp : 0.43"},
                                               {4760, "Xout of Tol : 1"}};
  // `at` throws when no text starts at the position, so a line that has moved fails the test as
  // surely as one with the wrong words.
  for (const auto& [k, text] : first) EXPECT_EQ(texts.at({kFirst, Row(k)}), text) << k;
  // Shorter than the first column, since headings and several lines have no partner. One reading
  // of five out of tolerance makes the 20.00 percent.
  const std::pair<int, const char*> second[] = {
      {1200, "USL : 14"},         {1320, "Nom Val : 11"},    {1440, "Xmin : 9"},
      {2000, "LCLx : 8.50"},      {2120, "LCLr : 0.00"},     {2240, "RBar : 2.50"},
      {2360, "S Rbar/D2 : 2.12"}, {2920, "Kurtosis : 3.32"}, {3960, "-1Sigma% : 60.00"},
      {4520, "Cpk : 0.35"},       {4640, "Ppk : 0.38"},      {4760, "Defect%: 20.00"}};
  for (const auto& [k, text] : second) EXPECT_EQ(texts.at({kSecond, Row(k)}), text) << k;
}

TEST_F(CombinedStatisticsPanelTest, LinesThatDoNotApplyReadNotApplicableOrGo) {
  HistogramSummary lower_only = WorkedSummary();
  // Both settings are on at once, so the expectations below hold for the pair and do not tell
  // which of them blanks which line. The sigma from R-bar, Cp and Cpk give way, while Ppk keeps
  // its figure.
  lower_only.inputs.OneSideInd = "L";
  lower_only.inputs.PercentInsp = "Y";
  auto texts = Draw(lower_only);
  EXPECT_EQ(texts.at({kSecond, Row(1200)}), "USL : - NA -");
  EXPECT_EQ(texts.at({kFirst, Row(1200)}), "LSL  : 8");
  EXPECT_EQ(texts.at({kSecond, Row(2360)}), "S Rbar/D2 : - NA -");
  EXPECT_EQ(texts.at({kFirst, Row(4520)}), "Cp : - NA -");
  EXPECT_EQ(texts.at({kSecond, Row(4520)}), "Cpk : - NA -");
  EXPECT_EQ(texts.at({kSecond, Row(4640)}), "Ppk : 0.38");

  // No test ran: the standard normal method without chi-square figures.
  HistogramSummary untested = WorkedSummary();
  // The captions stay in place and only their figures turn into the not-applicable mark; the
  // chi-square values still in the summary must not show through.
  untested.inputs.UseNormalityTest = false;
  untested.ChiSquareResult = 0;
  texts = Draw(untested);
  EXPECT_EQ(texts.at({kFirst, Row(3040)}), "Chi- Square:- NA -");
  EXPECT_EQ(texts.at({kFirst, Row(3160)}), "Conf. Level : - NA -");
  EXPECT_EQ(texts.at({kFirst, Row(3280)}), "Deg. of Freedom : - NA -");

  // A method without indices, and no readings.
  HistogramSummary empty = WorkedSummary();
  empty.CapabilityMethod = "";
  empty.NoOfReadings = 0;
  // With the test switched on, this result removes the confidence row altogether instead of
  // marking it as not applicable.
  empty.ChiSquareResult = 2;
  texts = Draw(empty);
  // `contains` is used here because `at` would throw on a row that is rightly absent. The count of
  // readings is still drawn, as zero.
  EXPECT_FALSE(texts.contains({kFirst, Row(4520)}));
  EXPECT_FALSE(texts.contains({kSecond, Row(4760)}));
  EXPECT_FALSE(texts.contains({kFirst, Row(3160)}));
  EXPECT_EQ(texts.at({kFirst, Row(1560)}), "N : 0");

  // Box-Cox with the defects per million: the last rows move down.
  HistogramSummary box_cox = WorkedSummary();
  box_cox.CapabilityMethod = "B";
  // Cp is now taken from this field and no longer reads 0.40.
  box_cox.CpByBoxCox = 1.25;
  box_cox.OptimizedLamda = -0.5;
  // Each of the two added rows pushes what follows down by 120: Pp moves from 4640 to 4760, and
  // the out-of-tolerance count, below both, from 4760 to 5000. The flag is in the shared engine,
  // so this drawing comes last.
  engine.layout.DisplayDPM = true;
  texts = Draw(box_cox);
  EXPECT_EQ(texts.at({kFirst, Row(4520)}), "Cp : 1.25");
  EXPECT_EQ(texts.at({kFirst, Row(4640)}), "DPM RBar/D2 : 157255");
  EXPECT_EQ(texts.at({kFirst, Row(4760)}), "Pp : 0.00");
  EXPECT_EQ(texts.at({kFirst, Row(4880)}), "DPM SQRT : 200545");
  EXPECT_EQ(texts.at({kFirst, Row(5000)}), "Xout of Tol : 1");
  EXPECT_EQ(texts.at({kFirst, Row(5120)}), "Lamda :-0.50");
}

TEST_F(CombinedStatisticsPanelTest, RulesTakeThePrintedFormForPrintingAndPdf) {
  engine.layout.CanvasZoom = 3;  // 14400 / 36 = 400: the band of factor -1.
  // A combination of the four output flags, with the heights expected for the first rule and for
  // the next one.
  struct Case {
    bool print, generate, menu, send;
    double first;
    double others;  // Of the rule at 2480.
  };
  // At zoom 3 the first rule lies at 5040 - 450 = 4590 twips on the screen and at 5040 + 150 =
  // 5190 in the printed form, 600 lower.
  const double screen_first = 1680 * 3 - 450;
  const double printed_first = 1680 * 3 + 150;
  const double screen_second = 2480 * 3 - 450;
  const double printed_second = 2480 * 3 + 150;
  // Printing and sending a PDF move both rules to the printed form. Generating one without the
  // print menu is the mixed case: the first rule keeps its screen height and the second takes the
  // printed one.
  const Case cases[] = {
      {false, false, false, false, screen_first, screen_second},
      {true, false, false, false, printed_first, printed_second},
      {false, false, false, true, printed_first, printed_second},
      {false, true, false, false, screen_first, printed_second},
      {false, true, true, false, printed_first, printed_second},
  };
  for (const Case& c : cases) {
    // All four flags are written each time, because the engine carries over from case to case.
    engine.layout.Chkprint = c.print;
    engine.layout.GeneratePDF = c.generate;
    engine.layout.PrintMenu = c.menu;
    engine.layout.SendGeneratedPDF = c.send;
    RecordingCanvas canvas(12000, 14400);
    ShowCombDetail(engine, canvas, WorkedSummary());
    const std::vector<LineCall> rules = canvas.Of<LineCall>();
    // Stops here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0].from, QPointF(8880, c.first));
    EXPECT_EQ(rules[0].to, QPointF(12000 - 300, c.first));
    EXPECT_EQ(rules[1].from.y(), c.others);
  }
  engine.layout.CanvasZoom = 0;
  RecordingCanvas canvas(12000, 7200);
  EXPECT_THROW(ShowCombDetail(engine, canvas, WorkedSummary()), Error);
  // A zoom of zero has to be refused before the first call on the canvas, so that no half-drawn
  // panel is left behind.
  EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(CombinedStatisticsPanelTest, TextsAreInsideTheCanvasAndApart) {
  HistogramSummary full = WorkedSummary();
  // Box-Cox together with the defects per million gives the longest columns, with the two extra
  // rows and the lambda line at the bottom.
  full.CapabilityMethod = "B";
  full.CapabilityMethodText = "Using Box-Cox Transformation Method.";
  full.OptimizedLamda = -0.97;
  engine.layout.DisplayDPM = true;
  ExpectPanelReadable([&](ChartCanvas& canvas) { ShowCombDetail(engine, canvas, full); },
                      {QSize{1280, 720}, QSize{1366, 768}, QSize{1920, 1080}},
                      "combined_statistics");
}

}  // namespace
}  // namespace spc
