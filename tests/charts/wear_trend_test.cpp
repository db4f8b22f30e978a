/*
 * Checks the wear trend drawing through what it leaves behind: the shapes and texts on a recording
 * canvas, the hover records in the engine and a stored setting. Most tests build a trend from two
 * limits and a list of wear values, draw it and compare positions worked out by hand. The canvas
 * keeps its calls until told to forget them, so a second draw in one test adds to the first.
 */
#include <gmock/gmock.h>

#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "charts/wear/draw_wear_trend.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class WearTrendTest : public SandboxTest {
 protected:
  WearTrendTest() {
    engine.layout.CanvasZoom = 1;
    engine.limits.PrecisionChart = 3;
  }

  // Rows are dated one day apart from 1 January 2026, so a list may hold at most 31 values. The
  // same wear fills both value fields of a row, which is why its two markers share a centre.
  static WearTrend Trend(double lsl, double usl, std::vector<double> wears) {
    WearTrend trend;
    trend.CalStepLSL = lsl;
    trend.CalStepUSL = usl;
    int day = 1;
    for (const double wear : wears) trend.rows.push_back({QDate(2026, 1, day++), wear, wear});
    return trend;
  }

  std::vector<CircleCall> Draw(const WearTrend& trend) {
    DrawWearTrend(engine, canvas, trend);
    return canvas.Of<CircleCall>();
  }

  ChartEngineState engine;
  RecordingCanvas canvas{12000, 8000};
};

TEST_F(WearTrendTest, ThreeRowsLieOnTheirLimitsScale) {
  const std::vector<CircleCall> circles = Draw(Trend(0, 0.05, {0.010, 0.020, 0.030}));
  const std::vector<BoxCall> boxes = canvas.Of<BoxCall>();
  // The limit lines are recorded as boxes without height, running from a tenth to nine tenths of
  // the canvas width.
  auto has_line_at = [&](double y) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const BoxCall& box) {
      return box.corner == QPointF(1200, y) && box.opposite == QPointF(10800, y);
    });
  };
  EXPECT_TRUE(has_line_at(2250));  // Upper limit.
  EXPECT_TRUE(has_line_at(3750));  // Lower limit.
  ASSERT_EQ(circles.size(), 6u);
  // The limits 0 and 0.05 lie 1500 twips apart, so 0.010 stands 300 above the lower line: 3750 -
  // 300 = 3450. The plot's 9600 twips are shared by three rows, giving a step of 3200.
  const QPointF centres[] = {{1200, 3450}, {4400, 3150}, {7600, 2850}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(circles[2 * row].centre, centres[row]) << row;
    EXPECT_EQ(circles[2 * row].colour, colours::kGreen);
    EXPECT_EQ(circles[2 * row + 1].centre, centres[row]);
    EXPECT_EQ(circles[2 * row + 1].colour, colours::kBlue);
    EXPECT_EQ(circles[2 * row].radius, 40);
  }
  int black_segments = 0;
  for (const LineCall& line : canvas.Of<LineCall>())
    black_segments += line.colour == colours::kBlack;
  EXPECT_EQ(black_segments, 2 + 2);  // The two rules and the two segments.
  const HoverSlot* slot = engine.upper_hover.Slot(0);
  ASSERT_NE(slot, nullptr);
  // The slot holds one record more than there are rows, so an empty trend still has one.
  EXPECT_EQ(slot->size(), 4u);
  EXPECT_THAT(slot->at(1).label2.toStdString(), testing::StartsWith("Estimate Wear Value : 0.020"));
}

// Either customer option leaves the points' captions empty; a hover still finds the points.
TEST_F(WearTrendTest, TheCustomerOptionsBlankTheCaptionsButKeepTheBounds) {
  // Both flags are written on each pass, so exactly one option is on at a time.
  for (const bool log_folder : {true, false}) {
    Globals().CustomerLogFolder = log_folder;
    Globals().CustomerChartVariant = !log_folder;
    Draw(Trend(0, 0.05, {0.010, 0.020}));
    const HoverSlot* slot = engine.upper_hover.Slot(0);
    ASSERT_NE(slot, nullptr);
    for (int row = 0; row < 2; ++row) {
      EXPECT_TRUE(slot->at(row).label.isEmpty()) << row;
      EXPECT_TRUE(slot->at(row).label2.isEmpty()) << row;
      EXPECT_GT(slot->at(row).box2.right, slot->at(row).box2.left) << row;
    }
  }
}

TEST_F(WearTrendTest, WearBeyondALimitIsDrawnJustOutsideIt) {
  struct Case {
    double wear, lsl, usl, step, shown;
  };
  // Above the limit the value is shown 0.8 of a step out, as 16 + 0.8. Below it the table expects
  // half a step, as 10 - 0.5, but a whole one for 30 against 40. A wear equal to the limit stays
  // where it is.
  const Case cases[] = {
      {9.2, 10, 16, 1, 9.5}, {20, 10, 16, 1, 16.8},    {10, 10, 16, 1, 10},
      {30, 40, 46, 1, 39},   {-12, -10, -4, 1, -10.5}, {0, -10, -4, 1, -3.8},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(WearDisplayValue(c.wear, c.lsl, c.usl, c.step), c.shown) << c.wear;
  }
  // On the page a wear value of -12 stands below the lower limit line at 3750.
  const std::vector<CircleCall> circles = Draw(Trend(-10, -4, {-12, -6}));
  // One unit is 1500 / 6 = 250 twips here. The wear is shown as -10.5, half a unit under the
  // limit, so 3750 + 125 = 3875.
  EXPECT_EQ(circles[0].centre.y(), 3875);
}

TEST_F(WearTrendTest, NoRowOrOneRowDrawsNoMarker) {
  EXPECT_TRUE(Draw(Trend(0, 1, {})).empty());
  EXPECT_EQ(engine.upper_hover.Slot(0)->size(), 1u);
  // The texts of the empty chart are cleared so that the date found below comes from the single
  // row.
  canvas.Forget();
  EXPECT_TRUE(Draw(Trend(0, 1, {0.5})).empty());
  EXPECT_THAT(canvas.Texts(), testing::Contains("01/01/2026"));
}

TEST_F(WearTrendTest, LimitsAndScaleValuesRoundHalvesToEvenAndWearValuesAwayFromZero) {
  // Limits 0.0625 and -0.0125 and the scale steps of 0.0125 between them lie half way at three
  // decimals; the wear of the row too, which is written in the number format.
  Draw(Trend(-0.0125, 0.0625, {0.0625}));
  const std::vector<QString> texts = canvas.Texts();
  // In thousandths, 62.5 goes to 62, 37.5 to 38 and 12.5 to 12 for the scale, while the row's own
  // 62.5 is written as 63.
  EXPECT_THAT(texts, testing::IsSupersetOf({"0.062", "0.050", "0.038", "0.025", "0.012", "0.000",
                                            "-0.012", "0.063"}));
  EXPECT_THAT(texts, testing::Not(testing::Contains("0.013")));
  EXPECT_THAT(texts, testing::Not(testing::Contains("-0.013")));
}

TEST_F(WearTrendTest, AMissingFillStyleIsStoredAsSolid) {
  engine.layout.GraphFillStyle = 4;
  Draw(Trend(0, 1, {}));
  // The replacement must reach both the engine and the saved setting.
  EXPECT_EQ(engine.layout.GraphFillStyle, 0);
  EXPECT_EQ(FindSetting("GraphFillStyle"), "0");
}

}  // namespace
}  // namespace spc
