/*
 * Checks the grid of figures drawn under the histogram by reading back the texts that a recording
 * canvas collected. HistogramSummaryFor turns readings and inputs into a summary, and
 * ShowDetailHistWeb draws that summary using the layout held in the engine state. Tests change the
 * inputs, the finished summary or the layout, depending on which step they aim at. Where a
 * normality test is on, the Company row has to be stored before the summary is made, because the
 * choice of method for data that is not normal depends on it.
 */
#include "charttables/histogram_statistics_panel.h"

#include "platform/error.h"
#include "charttables/histogram_summary.h"
#include "../statistics/normality_data.h"
#include "support/panel_inputs.h"
#include "support/panel_pictures.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/screen_layout.h"

namespace spc {
namespace {

using testing::Contains;
using testing::Not;

// One sample (9, 10, 10, 11, 15), limits 8 and 14, two decimals, no normality test.
HistogramInputs FiveInputs() {
  // These are control limits, apart from the tolerance limits 8 and 14; the lower one appears in
  // the grid as LCLx : 8.50.
  HistogramInputs inputs = WorkedPanelInputs();
  inputs.XBarUCL = 13.5;
  inputs.XBarLCL = 8.5;
  return inputs;
}

class HistogramStatisticsPanelTest : public DatabaseTest {
 protected:
  HistogramStatisticsPanelTest() { SetScreenLayout(engine.layout); }

  std::vector<TextCall> Draw(const HistogramSummary& summary) {
    // A new canvas for each drawing keeps texts of an earlier summary from satisfying a later
    // check.
    RecordingCanvas canvas(12000, 9000);
    ShowDetailHistWeb(engine, canvas, summary);
    return canvas.Of<TextCall>();
  }

  std::vector<std::string> TextsOf(const HistogramSummary& summary) {
    std::vector<std::string> texts;
    for (const TextCall& text : Draw(summary)) texts.push_back(text.text.toStdString());
    return texts;
  }

  static HistogramSummary Five(const HistogramInputs& inputs = FiveInputs()) {
    return HistogramSummaryFor(std::vector<double>{9, 10, 10, 11, 15}, inputs);
  }

  ChartEngineState engine;
};

// The text at a cell of the grid, or empty.
QString At(const std::vector<TextCall>& texts, int x, int y) {
  // Cells are named in grid units and drawn at 15 times that, so cell (20, 450) is sought at (300,
  // 6750). The bar over a mean is itself a text, an underscore, and is passed over so that it is
  // not taken for a cell's content. An unmatched cell gives an empty text, which fails the
  // comparison in the test.
  for (const TextCall& text : texts) {
    if (text.at == QPointF(x * 15, y * 15) && text.text != u"_") return text.text;
  }
  return {};
}

TEST_F(HistogramStatisticsPanelTest, TheGridLiesUnderTheHistogram) {
  const std::vector<TextCall> texts = Draw(Five());
  // Columns lie 128 apart. Rows lie 13.5 apart and are rounded, hence steps of 14 and 13 in turn:
  // 450, 463.5 as 464, 477, 490.5 as 491.
  const int x[] = {20, 148, 276, 404, 532, 660};
  const int y[] = {450, 464, 477, 491, 504, 518, 531};
  EXPECT_EQ(At(texts, x[0], y[0]), "LSL  : 8.00");
  EXPECT_EQ(At(texts, x[1], y[0]), "X : 11.00");
  EXPECT_EQ(At(texts, x[2], y[0]), "LCLx : 8.50");
  EXPECT_EQ(At(texts, x[3], y[0]), "-3Sigma% : 0.00");
  EXPECT_EQ(At(texts, x[4], y[0]), "Cp : 0.40");
  EXPECT_EQ(At(texts, x[5], y[1]), "Ppk : 0.38");
  EXPECT_EQ(At(texts, x[1], y[2]), "Xmax : 15.00");
  EXPECT_EQ(At(texts, x[0], y[3]), "Abs Nom : 11.00");
  EXPECT_EQ(At(texts, x[2], y[3]), "S Rbar/D2 : 2.12");
  // One deviation of 2.35 below the mean of 11 reaches down to 8.65. That takes in 9 and both
  // tens, three of five readings; the 11 on the mean itself does not count.
  EXPECT_EQ(At(texts, x[3], y[2]), "-1Sigma% : 60.00");
  EXPECT_EQ(At(texts, x[0], y[4]), "N : 5");
  // Only 15 lies beyond the upper limit of 14, and one reading in five makes the 20 % of the next
  // cell.
  EXPECT_EQ(At(texts, x[4], y[4]), "Xout of Tol : 1");
  EXPECT_EQ(At(texts, x[5], y[4]), "Defect % : 20.00");
  // Two blanks, one from the label and one that the verdict " NA" itself begins with.
  EXPECT_EQ(At(texts, x[0], y[6]), "Result :  NA");
  EXPECT_EQ(At(texts, x[4], y[6]), "Note : Using Standard Normal Method");
  // The bar over the mean's X.
  EXPECT_THAT(texts, Contains(testing::Field(&TextCall::at, QPointF(148 * 15, 441 * 15))));
  // 400 is the normal font weight, so nothing in the panel is bold.
  for (const TextCall& text : texts) EXPECT_EQ(text.font.weight, 400);
}

TEST_F(HistogramStatisticsPanelTest, CellsThatDoNotApplyShowNotApplicable) {
  struct Case {
    const char* sides;
    const char* method;
    int count;
    const char* inspection;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  };
  // The index count decides which cells hold a figure: 4 fills all, 2 only Pp and Ppk, 0 none. A
  // one-sided parameter has no Cp or Pp, since both need two limits. Inspection "Y" takes away the
  // figures based on the ranges but keeps Pp, 6 / (6 * 2.345) = 0.43. With an empty method the Cp
  // cell shows neither a figure nor the not-applicable mark.
  const Case cases[] = {
      {"L", "S", 4, "N", {"USL : - NA -", "Cp : - NA -", "Pp : - NA -", "Cpk : 0.35"}, {}},
      {"U", "S", 4, "N", {"LSL  : 8.00", "Cp : - NA -", "Pp : - NA -", "Ppk : 0.38"}, {}},
      {"B", "N", 2, "N", {"Cp : - NA -", "Cpk : - NA -", "Pp : 1.50", "Ppk : 1.20"}, {}},
      {"B", "S", 0, "N", {"Cp : - NA -", "Cpk : - NA -", "Pp : - NA -", "Ppk : - NA -"}, {}},
      {"B", "", 4, "N", {}, {"Cp : - NA -", "Cp : 0.40"}},
      {"B", "S", 4, "Y", {"Cp : - NA -", "Cpk : - NA -", "S Rbar/D2 : - NA -", "Pp : 0.43"}, {}},
      {"B", "B", 4, "N", {"Cp : 2.00", "Ppk : 1.00", "Lamda :-0.50"}, {}},
      {"B", "B", 0, "N", {"Cp : - NA -"}, {"Lamda :-0.50"}},
  };
  for (const Case& c : cases) {
    HistogramInputs inputs = FiveInputs();
    inputs.OneSideInd = c.sides;
    inputs.PercentInsp = c.inspection;
    HistogramSummary summary = Five(inputs);
    // Overwrites the finished summary, so each method can be shown without readings that would
    // lead to it. The figures of both other methods are set in every case, and the panel has to
    // pick those of the method named: Pp 1.50 for N, Cp 2.00 for B.
    summary.CapabilityMethod = c.method;
    summary.CapabilityIndexCount = c.count;
    summary.PpByNonParametric = 1.5;
    summary.PpkByNonParametric = 1.2;
    summary.CpByBoxCox = 2;
    summary.PpkByBoxCox = 1;
    summary.OptimizedLamda = -0.5;
    const std::vector<std::string> texts = TextsOf(summary);
    for (const std::string& text : c.shown)
      EXPECT_THAT(texts, Contains(text)) << c.sides << c.method;
    for (const std::string& text : c.hidden) {
      EXPECT_THAT(texts, Not(Contains(text))) << c.sides << c.method;
    }
  }
}

TEST_F(HistogramStatisticsPanelTest, TheChosenTestShowsItsFigures) {
  Execute(Sql("insert into Company (ConfidenceLevel, NonNormalityType) values (0.01, 'N')"));
  HistogramInputs inputs = FiveInputs();
  inputs.UseNormalityTest = true;
  inputs.UseAndersonDarling = true;
  const std::vector<std::string> ad = TextsOf(Five(inputs));
  EXPECT_THAT(ad, Contains(testing::StartsWith("AD Value:0.")));
  EXPECT_THAT(ad, Contains("Critical Value :0.61"));  // 0.752 / (1 + 0.15 + 0.09)
  // Anderson-Darling stays switched on as well; chi-square takes precedence, so the AD line must
  // disappear.
  inputs.UseChiSquare = true;
  // Five readings are fewer than the 30 asked for, so the test gives no statistic and the
  // confidence level is left out too.
  inputs.NoOfReadingsForCpk = 30;
  const std::vector<std::string> chi = TextsOf(Five(inputs));
  EXPECT_THAT(chi, Contains("Chi- Square:- NA -"));
  EXPECT_THAT(chi, Contains("Result : Insufficient Data."));
  EXPECT_THAT(chi, Not(Contains(testing::StartsWith("Conf. Level"))));
  EXPECT_THAT(chi, Not(Contains(testing::StartsWith("AD Value"))));
}

TEST_F(HistogramStatisticsPanelTest, TextsAreInsideTheCanvasAndApart) {
  // Every row full: Box-Cox after Anderson-Darling, with the defects per million.
  Execute(Sql("insert into Company (ConfidenceLevel, NonNormalityType) values (0.05, 'B')"));
  engine.layout.DisplayDPM = true;
  HistogramInputs inputs = FiveInputs();
  inputs.LSLvalue = "0.5";
  inputs.USLValue = "9";
  inputs.XDoubleBar = "2.4";
  inputs.UseNormalityTest = true;
  inputs.UseAndersonDarling = true;
  const HistogramSummary summary = HistogramSummaryFor(kSkewed, inputs);
  // Guards the layout check below: with another method the panel would have fewer rows, and its
  // texts could lie apart without the fullest case having been tried.
  ASSERT_EQ(summary.CapabilityMethod, "B");
  ExpectPanelReadable([&](ChartCanvas& canvas) { ShowDetailHistWeb(engine, canvas, summary); },
                      {QSize{1280, 720}, QSize{1024, 700}, QSize{1920, 1080}},
                      "histogram_statistics");
}

TEST_F(HistogramStatisticsPanelTest, APixelRatioThatIsNoNumberDrawsNothing) {
  // The ratio has to be read as a number before the first drawing call; otherwise the error would
  // leave a half-drawn panel on the canvas.
  engine.layout.PixelRatioY = "";
  RecordingCanvas canvas(12000, 9000);
  EXPECT_THROW(ShowDetailHistWeb(engine, canvas, Five()), Error);
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace spc
