#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <string>

#include "platform/canvas/chart_face.h"
#include "platform/number_text.h"
#include "charts/histogram/draw_histogram.h"
#include "charts/histogram/histogram_layout.h"
#include "histogram_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/text_layout.h"

namespace spc {
namespace {

// On the measurement form's 9000 by 6000 twips: u = 750, the bars stand on 7 u = 5250 and the
// tallest reaches u g f = 4500 above it. The margin is 450 and the values run from 0 to 9, so
// p = 4500 / (9 + 2) and the origin x0 = round(round(900 + p) + 2 p) = 2127.
constexpr double kP = 4500.0F / 11;
double X(double value) { return 2127 + kP * value; }

constexpr Colour kYellow = RgbColour(255, 255, 0);
constexpr Colour kGreen = RgbColour(0, 255, 0);

// With a database open, to show that the drawing sends no statement.
class HistogramTest : public DatabaseTest {
 protected:
  RecordingCanvas Draw(ChartEngineState& engine, const QString& form = "frmMeasurement") {
    RecordingCanvas canvas(9000, 6000);
    DrawHistogramForOnOffLine(engine, canvas, form);
    return canvas;
  }
};

std::vector<BoxCall> Bars(const RecordingCanvas& canvas) {
  std::vector<BoxCall> bars;
  for (const BoxCall& box : canvas.Of<BoxCall>()) {
    if (box.colour == colours::kBlack) bars.push_back(box);
  }
  return bars;
}

std::optional<TextCall> TextOf(const RecordingCanvas& canvas, const QString& text) {
  for (const TextCall& call : canvas.Of<TextCall>()) {
    if (call.text == text) return call;
  }
  return std::nullopt;
}

TEST_F(HistogramTest, BarsStandOnTheBaselineInTheirZoneColoursAtAnyCount) {
  for (const float factor : {1.0F, 300.0F}) {
    ChartEngineState engine = WorkedHistogram();
    ScaleCounts(engine, factor);
    statements.clear();
    const RecordingCanvas canvas = Draw(engine);
    EXPECT_TRUE(statements.empty());
    const std::vector<BoxCall> bars = Bars(canvas);
    ASSERT_EQ(bars.size(), 7U) << factor;
    const double counts[] = {2, 4, 8, 10, 8, 5, 3};
    for (std::size_t i = 0; i < bars.size(); ++i) {
      EXPECT_NEAR(bars[i].corner.x(), X(1.0 + i), 1e-3) << i;
      EXPECT_NEAR(bars[i].opposite.x(), X(2.0 + i), 1e-3) << i;
      EXPECT_DOUBLE_EQ(bars[i].corner.y(), 5250) << i;
      EXPECT_NEAR(bars[i].opposite.y(), 5250 - 450 * counts[i], 1e-9) << factor << " " << i;
      // Only the outer classes cross the limits 1.5 and 7.5.
      const bool outer = i == 0 || i == 6;
      EXPECT_EQ(bars[i].brush.colour, outer ? kYellow : kGreen) << i;
      EXPECT_EQ(bars[i].brush.style, FillStyle::kSolid);
    }
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

// The classes 1-2 to 7-8 against limits 2 and 7, each of which a class meets exactly: a class on
// a limit is inside it. Only a limit that the indicator names and that is there judges; an
// indicator that names no side leaves the colour in hand (black) on every bar.
TEST_F(HistogramTest, EachBarTakesTheColourOfItsSideOfTheLimitsThatApply) {
  constexpr char Y = 'Y';  // Outside: the first zone colour.
  constexpr char G = 'G';  // Inside: the third.
  constexpr char K = 'K';  // The colour in hand.
  struct Case {
    const char* sides;
    bool lsl;
    bool usl;
    std::string colours;
  };
  const Case cases[] = {
      {"B", true, true, "YGGGGGY"},  {"b", true, true, "YGGGGGY"},  {"L", true, true, "YGGGGGG"},
      {"U", true, true, "GGGGGGY"},  {"", true, true, "KKKKKKK"},   {"X", true, true, "KKKKKKK"},
      {"B", true, false, "YGGGGGG"}, {"B", false, true, "GGGGGGY"}, {"B", false, false, "GGGGGGG"},
      {"L", false, true, "GGGGGGG"}, {"L", true, false, "YGGGGGG"}, {"U", true, false, "GGGGGGG"},
      {"U", false, true, "GGGGGGY"}, {"", false, true, "KKKKKKK"},
  };
  for (const Case& c : cases) {
    ChartEngineState engine = WorkedHistogram(c.sides);
    engine.limits.LSLvalue = c.lsl ? GeneralText(2.0) : QString();
    engine.limits.USLValue = c.usl ? GeneralText(7.0) : QString();
    std::string seen;
    for (const BoxCall& bar : Bars(Draw(engine))) {
      const Colour colour = bar.brush.colour;
      seen += colour == kYellow ? Y : colour == kGreen ? G : colour == colours::kBlack ? K : '?';
    }
    EXPECT_EQ(seen, c.colours) << '"' << c.sides << "\" LSL " << c.lsl << " USL " << c.usl;
  }
}

TEST_F(HistogramTest, FrameAndTransparentBars) {
  ChartEngineState engine = WorkedHistogram();
  engine.layout.GraphFillStyle = 1;
  const RecordingCanvas canvas = Draw(engine);
  // The vertical axis from u / f + u / 2 down to the baseline, the horizontal one to W / 12 * 10.
  const std::vector<LineCall> lines = canvas.Of<LineCall>();
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0].from, QPointF(900, 750));
  EXPECT_EQ(lines[0].to, QPointF(900, 5250));
  EXPECT_EQ(lines[1].to, QPointF(7500, 5250));
  for (const BoxCall& bar : Bars(canvas)) {
    EXPECT_EQ(bar.brush.style, FillStyle::kTransparent);
    EXPECT_EQ(bar.brush.colour, colours::kWhite);
  }
  EXPECT_EQ(engine.bands.FourthColor, colours::kWhite);
}

TEST_F(HistogramTest, ReadingsBeyondTheLimitsStandBesideThem) {
  ChartEngineState engine = WorkedHistogram();
  engine.histogram.GreaterThanUTCount = 3;
  engine.histogram.LessThanLTCountForChart = 12;
  const RecordingCanvas canvas = Draw(engine);
  const Colour fourth = RgbColour(255, 0, 110);
  std::vector<BoxCall> boxes;
  for (const BoxCall& box : canvas.Of<BoxCall>()) {
    if (box.colour == fourth) boxes.push_back(box);
  }
  ASSERT_EQ(boxes.size(), 2U);
  // Half a class right of USL on the bars' baseline; below LSL on 4.5 u.
  EXPECT_NEAR(boxes[0].corner.x(), X(8), 1e-3);
  EXPECT_NEAR(boxes[0].opposite.x(), X(9), 1e-3);
  EXPECT_EQ(boxes[0].corner.y(), 5250);
  EXPECT_EQ(boxes[0].opposite.y(), 5250 - 3 * 450);
  EXPECT_NEAR(boxes[1].corner.x(), X(0), 1e-3);
  EXPECT_EQ(boxes[1].corner.y(), 3375);
  EXPECT_TRUE(TextOf(canvas, "12"));
  // The scale tops out at the larger count: 12 of 40 readings.
  EXPECT_TRUE(TextOf(canvas, "30.00"));
}

TEST_F(HistogramTest, ScaleReadsTheShareOfTheTallestClassLevelWithIt) {
  ChartEngineState engine = WorkedHistogram();
  const RecordingCanvas canvas = Draw(engine);
  // 10 of 40 readings: 25 % at the top, in steps of 2.5, right-aligned at 59 - 3 pixels.
  for (int k = 0; k <= 10; ++k) {
    const auto mark = TextOf(canvas, FormatFixed(2.5 * k, 2));
    ASSERT_TRUE(mark) << k;
    EXPECT_DOUBLE_EQ(mark->at.y(), 5250 - 450 * k);
    EXPECT_DOUBLE_EQ(mark->at.x(), 56 * 15);
    EXPECT_EQ(mark->font.horizontal, HorizontalAlign::kRight);
  }
  EXPECT_TRUE(TextOf(canvas, "% Relative Frequency "));
  // Counts over the bars, and the eight class boundaries under the axis.
  const auto tallest = TextOf(canvas, "10");
  ASSERT_TRUE(tallest);
  EXPECT_DOUBLE_EQ(tallest->at.y(), 6.8 * 750 - 4500 - 75);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(TextOf(canvas, FormatFixed(i, 2))) << i;

  // The second tab has no room for the caption, the counts or the boundaries.
  engine.layout.CurrentTab = 2;
  const RecordingCanvas small = Draw(engine);
  EXPECT_FALSE(TextOf(small, "% Relative Frequency "));
  EXPECT_FALSE(TextOf(small, "10"));
  EXPECT_FALSE(TextOf(small, "8.00"));
  EXPECT_DOUBLE_EQ(TextOf(small, "25.00")->at.y(), 6.65 * 750 - 4500);
}

struct LineSeen {
  Colour colour;
  double x;
  double top;
};

TEST_F(HistogramTest, ReferenceLinesFollowTheSidesOfTheTolerance) {
  // -3S and +3S from u / 1.75, mean and nominal from u / 3.25, the limits from 2 u / 2.75 and the
  // control limits from 2 u / 2.5, all down to the baseline.
  const LineSeen minus_3s{colours::kBlue, X(0), 750 / 1.75};
  const LineSeen plus_3s{colours::kBlue, X(9), 750 / 1.75};
  const LineSeen nominal{colours::kRed, X(4.5), 750 / 3.25};
  const LineSeen lsl{colours::kRed, X(1.5), 1500 / 2.75};
  const LineSeen usl{colours::kRed, X(7.5), 1500 / 2.75};
  const LineSeen lcl{kGreen, X(3), 600};
  const LineSeen ucl{kGreen, X(6), 600};
  const std::pair<const char*, std::vector<LineSeen>> cases[] = {
      {"B", {minus_3s, plus_3s, nominal, lsl, usl, lcl, ucl}},
      {"U", {plus_3s, nominal, usl, lcl, ucl}},
      {"L", {minus_3s, nominal, lsl, lcl, ucl}}};
  for (const auto& [sides, expected] : cases) {
    ChartEngineState engine = WorkedHistogram(sides);
    const RecordingCanvas canvas = Draw(engine);
    std::vector<LineCall> coloured;
    for (const LineCall& line : canvas.Of<LineCall>()) {
      if (line.colour != colours::kBlack) coloured.push_back(line);
    }
    ASSERT_EQ(coloured.size(), expected.size()) << sides;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(coloured[i].colour, expected[i].colour) << sides << i;
      EXPECT_NEAR(coloured[i].from.x(), expected[i].x, 1e-3) << sides << i;
      EXPECT_NEAR(coloured[i].from.y(), expected[i].top, 1e-9) << sides << i;
      EXPECT_DOUBLE_EQ(coloured[i].to.y(), 5250) << sides << i;
    }
    EXPECT_TRUE(dialogs.shown.empty()) << sides;
  }
}

TEST_F(HistogramTest, CaptionsStandAboveTheTallestBar) {
  ChartEngineState engine = WorkedHistogram();
  RecordingCanvas canvas = Draw(engine);
  // Caption level k: k 2 u - 4500 - u / 10.
  const auto lsl = TextOf(canvas, "LSL ");
  ASSERT_TRUE(lsl);
  EXPECT_NEAR(lsl->at.x(), X(1.5), 1e-3);
  EXPECT_DOUBLE_EQ(lsl->at.y(), 3.425 * 1500 - 4575);
  EXPECT_EQ(lsl->font.horizontal, HorizontalAlign::kRight);
  EXPECT_EQ(lsl->colour, colours::kRed);
  EXPECT_EQ(TextOf(canvas, "UCL")->font.horizontal, HorizontalAlign::kRight);
  EXPECT_EQ(TextOf(canvas, "LCL")->colour, kGreen);
  EXPECT_DOUBLE_EQ(TextOf(canvas, "- 3S")->at.y(), 3.6 * 1500 - 4575);
  EXPECT_DOUBLE_EQ(TextOf(canvas, "X")->at.y(), 3.275 * 1500 - 4575);
  // The mean is not right of the nominal, so "CL" would stand 5 pixels right of its line, at
  // round(round(750 / 16.2) / 2) = 23 pixels; but the mean's X stands there, on the same line, so
  // "CL" ends 5 pixels left of it.
  const auto cl = TextOf(canvas, "CL");
  ASSERT_TRUE(cl);
  const QImage screen(600, 400, QImage::Format_RGB32);
  EXPECT_NEAR(TextBox(*cl, screen).right(), (X(4.5) - 75) / 15, 0.5);
  EXPECT_DOUBLE_EQ(cl->at.y(), 23 * 15);
  EXPECT_EQ(cl->colour, colours::kRed);

  // On paper of 1.2 twips a pixel it keeps its place: round(round(750 / 1.296) / 2) = 290
  // pixels.
  RecordingCanvas paper(9000, 6000, 1.2);
  engine.layout.PixelRatioX = engine.layout.PixelRatioY = "1.2";
  DrawHistogramForOnOffLine(engine, paper, "frmMeasurement");
  EXPECT_NEAR(TextOf(paper, "CL")->at.y(), 290 * 1.2, 1e-9);

  engine.modes.DisplayMultipleControlLimits = true;
  engine.layout.CurrentTab = 2;
  canvas = Draw(engine);
  EXPECT_FALSE(TextOf(canvas, "CL"));
  EXPECT_FALSE(TextOf(canvas, "LCL"));
  EXPECT_FALSE(TextOf(canvas, "UCL"));
  EXPECT_TRUE(TextOf(canvas, "LSL "));
}

TEST_F(HistogramTest, TheMeansBarStandsOverItsXInsideEvenASmallCanvas) {
  // The statistics panel's canvas of 425 by 291 pixels, where the captions stand near its top.
  for (const QSizeF size : {QSizeF(9000, 6000), QSizeF(6375, 4365)}) {
    SCOPED_TRACE(size.width());
    ChartEngineState engine = WorkedHistogram();
    RecordingCanvas canvas(size.width(), size.height());
    DrawHistogramForOnOffLine(engine, canvas, "frmMeasurement");
    const auto symbol = TextOf(canvas, "X");
    const auto bar = TextOf(canvas, "_");
    ASSERT_TRUE(symbol && bar);
    EXPECT_EQ(bar->at.x(), symbol->at.x());
    EXPECT_GE(bar->at.y(), 0);
    // The ink of each, in pixels down the canvas: the bar's ends above the X's begins.
    const auto ink = [](const TextCall& text) {
      const QFontMetricsF metrics(ChartFace(text.font, 15));
      return metrics.tightBoundingRect(text.text).translated(0,
                                                             text.at.y() / 15 + metrics.ascent());
    };
    EXPECT_LT(ink(*bar).bottom(), ink(*symbol).top());
  }
}

TEST_F(HistogramTest, ALimitsCaptionGoesRightOfItsLineRatherThanAcrossTheAxis) {
  ChartEngineState engine = WorkedHistogram();
  // Values from 0 to 100 bring the lower limit's line within p = 4500 / 102 twips a unit of the
  // axis of counts, which stands at 2 m = 900: "LSL " would end on the line and start left of it.
  engine.limits.USLValue = GeneralText(100.0);
  const RecordingCanvas canvas = Draw(engine);
  const auto lsl = TextOf(canvas, "LSL ");
  ASSERT_TRUE(lsl);
  const QImage screen(600, 400, QImage::Format_RGB32);
  EXPECT_GT(TextBox(*lsl, screen).left(), 900 / 15.0);
}

std::vector<LineCall> CurveOf(const RecordingCanvas& canvas) {
  // The curve is drawn last, over the bars.
  std::vector<LineCall> curve;
  for (const CanvasCall& call : canvas.calls()) {
    if (std::holds_alternative<BoxCall>(call)) curve.clear();
    if (const auto* line = std::get_if<LineCall>(&call)) curve.push_back(*line);
  }
  return curve;
}

TEST_F(HistogramTest, CurvePeaksAtTheTallestBarAndRunsFromPointToPointOnEitherTolerance) {
  // The curve stands on 4.5 u 1.555, a little above the baseline; its middle is 4500 higher.
  constexpr double kBase = 4.5 * 750 * 1.555;
  // The density at 3 sigma is exp(-4.5) of that at the mean.
  const double start_y = kBase - 4500 * std::exp(-4.5);
  struct Case {
    const char* sides;
    std::size_t segments;
    double first_x;
  };
  // A one-sided tolerance keeps both halves: the readings spread on either side of their mean.
  const Case cases[] = {{"B", 40, X(0)}, {"L", 40, X(0)}, {"U", 40, X(0)}, {"", 0, 0}};
  for (const Case& c : cases) {
    ChartEngineState engine = WorkedHistogram(c.sides);
    const std::vector<LineCall> curve = CurveOf(Draw(engine));
    ASSERT_EQ(curve.size(), c.segments) << c.sides;
    if (c.segments == 0) continue;
    EXPECT_NEAR(curve.front().from.x(), c.first_x, 1e-3) << c.sides;
    const double first_y = c.first_x == X(0) ? start_y : kBase - 4500;
    EXPECT_NEAR(curve.front().from.y(), first_y, 1e-2) << c.sides;
    EXPECT_EQ(engine.histogram.IncrementValue, GeneralText(9.0 / 40));
  }
  EXPECT_NEAR(CurveOf([&] {
                ChartEngineState engine = WorkedHistogram();
                return Draw(engine);
              }())[19]
                  .to.y(),
              kBase - 4500, 1e-2);
}

TEST_F(HistogramTest, CurveWidthsOnPaperAndOnTheChartForm) {
  ChartEngineState engine = WorkedHistogram();
  engine.layout.Chkprint = true;
  engine.layout.CanvasZoom = 1;
  RecordingCanvas canvas = Draw(engine);
  for (const LineCall& segment : CurveOf(canvas)) EXPECT_EQ(segment.pen.width, 5);
  EXPECT_EQ(canvas.DrawWidth(), 1);

  engine.layout.Chkprint = false;
  canvas = Draw(engine, "frmChart");
  for (const LineCall& segment : CurveOf(canvas)) EXPECT_EQ(segment.pen.width, 2.5);
  EXPECT_EQ(canvas.DrawWidth(), 1);

  // Without spread in a complete sample there is no curve at all.
  engine.limits.StdDev = 0;
  engine.limits.ReadingCountControl = 5;
  engine.limits.SampleSize = 5;
  EXPECT_TRUE(CurveOf(Draw(engine)).empty());
}

TEST_F(HistogramTest, LayoutByFormAndChart) {
  struct Case {
    const char* form;
    const char* chart;
    double u;
    double yb;
    double yl;
  };
  // 6000 twips high: H / 7, H / 2 and H / 8.
  const Case cases[] = {{"frmChart", "HIST", 857, 4.5 * 857, 4.5 * 857},
                        {"frmChart", "XBARR", 3000, 4500, 4.5 * 3000},
                        {"frmChart", "COMB", 3000, 4500, 4.5 * 3000 / 3},
                        {"frmMeasurement", "COMB", 750, 5250, 5250}};
  for (const Case& c : cases) {
    const ChartEngineState engine = WorkedHistogram("B", c.chart);
    const HistogramLayout layout =
        HistogramLayoutOf(engine, ChartFormOf(c.form), 9000, 6000, 15, 15);
    EXPECT_EQ(layout.u, c.u) << c.form << c.chart;
    EXPECT_DOUBLE_EQ(layout.yb, c.yb) << c.form << c.chart;
    EXPECT_DOUBLE_EQ(layout.yl, c.yl) << c.form << c.chart;
  }
  // Online the histogram clears its canvas, unless it is part of the combined chart.
  ChartEngineState engine = WorkedHistogram();
  EXPECT_TRUE(std::holds_alternative<ClearCall>(Draw(engine).calls().front()));
  engine.layout.CurrentChart = "comb";
  EXPECT_FALSE(std::holds_alternative<ClearCall>(Draw(engine).calls().front()));
  EXPECT_TRUE(Draw(engine, "frmOther").calls().empty());
}

TEST_F(HistogramTest, ALimitThatOneSideLacksIsLeftOutOfTheRange) {
  ChartEngineState engine = WorkedHistogram("L");
  engine.limits.USLValue = "";
  engine.histogram.XMax = GeneralText(20.0);
  const HistogramLayout layout = HistogramLayoutOf(engine, ChartForm::kOnline, 9000, 6000, 15, 15);
  EXPECT_EQ(layout.xh, 20);
  EXPECT_EQ(layout.xl, 0);
  EXPECT_EQ(Bars(Draw(engine)).size(), 7U);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Every coordinate that reaches the canvas is a number.
bool AllFinite(const RecordingCanvas& canvas) {
  const auto finite = [](QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
  };
  for (const CanvasCall& call : canvas.calls()) {
    if (const auto* line = std::get_if<LineCall>(&call);
        line && !(finite(line->from) && finite(line->to)))
      return false;
    if (const auto* box = std::get_if<BoxCall>(&call);
        box && !(finite(box->corner) && finite(box->opposite)))
      return false;
    if (const auto* text = std::get_if<TextCall>(&call); text && !finite(text->at)) return false;
  }
  return true;
}

TEST_F(HistogramTest, BadInputDrawsWhatCanBeDrawn) {
  const auto none = [](ChartEngineState& e) {
    e.histogram.ArrCntOfClsInterval.clear();
    e.histogram.NoOfClasses = 0;
    e.histogram.XMin = e.histogram.XMax = e.histogram.ClassWidth = "";
    e.limits.NoOfReadings = 0;
    e.limits.StdDev = 0;
    e.limits.Mean = 0;
    e.histogram.LowerTol = e.histogram.UpperTol = 0;
  };
  const auto identical = [](ChartEngineState& e) {
    e.histogram.ArrCntOfClsInterval = {5, 0, 0, 0, 0, 0, 0, 0};
    e.histogram.XMin = e.histogram.XMax = "4";
    e.histogram.ClassWidth = "0";
    e.limits.NoOfReadings = 5;
    e.limits.StdDev = 0;
    e.limits.Mean = 4;
    e.histogram.LowerTol = e.histogram.UpperTol = 4;
  };
  const auto one = [&](ChartEngineState& e) {
    identical(e);
    e.histogram.ArrCntOfClsInterval[0] = 1;
    e.limits.NoOfReadings = 1;
  };
  const auto zero_tolerance = [](ChartEngineState& e) { e.limits.USLValue = e.limits.LSLvalue; };
  const auto no_limit = [](ChartEngineState& e) {
    e.limits.USLValue = "";
    e.limits.NominalValue = "";
  };
  const std::pair<const char*, std::function<void(ChartEngineState&)>> cases[] = {
      {"no readings", none},
      {"one reading", one},
      {"identical readings", identical},
      {"zero tolerance", zero_tolerance},
      {"missing limit", no_limit}};
  for (const auto& [name, spoil] : cases) {
    for (const char* form : {"frmMeasurement", "frmChart"}) {
      ChartEngineState engine = WorkedHistogram();
      spoil(engine);
      const RecordingCanvas canvas = Draw(engine, form);
      EXPECT_TRUE(AllFinite(canvas)) << name << " " << form;
      EXPECT_GE(canvas.Of<LineCall>().size(), 2U) << name << " " << form;
    }
  }
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Errors().join(";").toStdString();
}

}  // namespace
}  // namespace spc
