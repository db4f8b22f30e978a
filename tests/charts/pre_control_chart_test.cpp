/*
 * Draws the pre-control chart on a recording canvas and checks the recorded calls together with
 * what the drawing leaves in the engine: zone counts, the verdict on the setting, scale and hover
 * table. The fixture's helpers pick bands, dots, joining lines and texts out of the recording.
 * Engine and canvas live on from one drawing to the next within a test, so a test that reads the
 * calls of a later drawing calls Forget first. Positions are in twips.
 */
#include <cmath>

#include "charts/precontrol/draw_pre_control_chart.h"
#include "pre_control_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr Colour kZoneRed = RgbColour(255, 0, 110);
constexpr Colour kZoneYellow = RgbColour(255, 255, 0);
constexpr Colour kZoneGreen = RgbColour(0, 255, 0);
constexpr Colour kDarkGreen = RgbColour(0, 128, 0);

struct Band {
  double top;
  double bottom;
  Colour fill;
};

// Edges can be fractions such as 1000 / 3, so they compare within 0.01 of a twip, while the colour
// has to match exactly.
MATCHER_P(IsBand, band, "") {
  return std::abs(arg.top - band.top) < 0.01 && std::abs(arg.bottom - band.bottom) < 0.01 &&
         arg.fill == band.fill;
}

class PreControlChartTest : public DatabaseTest {
 protected:
  void Draw(const char* form = "frmMeasurement", JudgementPanel* panel = nullptr) {
    DrawPreControlForOnOffLine(engine, canvas, records, form, panel);
  }

  // The filled boxes, from the top down.
  std::vector<Band> Bands() const {
    std::vector<Band> bands;
    for (const BoxCall& box : canvas.Of<BoxCall>()) {
      // A box whose corners share a height covers no area and serves as a line, not a band, so it
      // is left out.
      if (box.corner.y() != box.opposite.y()) {
        bands.push_back({box.corner.y(), box.opposite.y(), box.brush.colour});
      }
    }
    std::ranges::sort(bands, {}, &Band::top);
    return bands;
  }

  std::vector<QPointF> Dots() const {
    std::vector<QPointF> dots;
    for (const CircleCall& circle : canvas.Of<CircleCall>()) dots.push_back(circle.centre);
    return dots;
  }

  // The lines that join two dots.
  std::vector<std::pair<QPointF, QPointF>> Segments() const {
    const std::vector<QPointF> dots = Dots();
    std::vector<std::pair<QPointF, QPointF>> segments;
    for (const LineCall& line : canvas.Of<LineCall>()) {
      // Both ends have to be centres of recorded circles. Lines that end elsewhere, such as remark
      // ticks reaching above and below a dot, drop out.
      if (std::ranges::count(dots, line.from) > 0 && std::ranges::count(dots, line.to) > 0) {
        segments.emplace_back(line.from, line.to);
      }
    }
    return segments;
  }

  const TextCall& TextOf(const QString& text) const {
    // ADD_FAILURE lets the test go on, so a missing text still needs something to return; it is
    // static because a reference to a local would dangle.
    static const TextCall kNone{};
    for (const CanvasCall& call : canvas.calls()) {
      if (const auto* found = std::get_if<TextCall>(&call); found && found->text == text) {
        return *found;
      }
    }
    ADD_FAILURE() << "no text " << text.toStdString();
    return kNone;
  }

  int Counted() const {
    const PreControlZoneCounts& counts = engine.pre_control;
    return counts.RedCount + counts.YellowCount + counts.GreenCount;
  }

  // Limits 2 and 10 give 500 twips to a unit on the measurement form: the tolerance of 8 spans
  // 1000 to 5000. Its quarters put yellow at 2 to 4 and 8 to 10, with green between them.
  ChartEngineState engine = PreControlEngine("B", 2, 10);
  RecordingCanvas canvas{9000, 6000};
  ChartRecords records;
};

TEST_F(PreControlChartTest, ARunWithoutSettingIsJoinedPointByPointAndCountsItsLastTwo) {
  records = PreControlReadings({4, 9, 11});
  Draw();
  EXPECT_THAT(
      Bands(),
      ElementsAre(IsBand(Band{1000.0 / 3, 1000, kZoneRed}), IsBand(Band{1000, 2000, kZoneYellow}),
                  IsBand(Band{2000, 4000, kZoneGreen}), IsBand(Band{4000, 5000, kZoneYellow}),
                  IsBand(Band{5000, 17000.0 / 3, kZoneRed})));
  // 11 lies beyond the upper limit and is drawn a twentieth of the tolerance above it.
  const QPointF a(750, 4000), b(3150, 1500), c(5550, 800);
  // Three slots share 0.8 * 9000, so the dots stand 2400 apart from 750 on. Heights are 5000 - 500
  // * (reading - 2): 4 gives 4000 and 9 gives 1500. 11 is held at 10 + 8 / 20 = 10.4, which gives
  // 800.
  EXPECT_THAT(Dots(), ElementsAre(a, b, c));
  EXPECT_THAT(Segments(), ElementsAre(std::pair(a, b), std::pair(b, c)));
  // Only the newest two count, 9 as yellow and 11 as red; 4 is left out. No setting is asked for,
  // and the verdict then reads approved.
  EXPECT_EQ(engine.pre_control.GreenCount, 0);
  EXPECT_EQ(engine.pre_control.YellowCount, 1);
  EXPECT_EQ(engine.pre_control.RedCount, 1);
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_EQ(engine.layout.LabelReading, "(11)");
  EXPECT_EQ(engine.upper_scale.XStart(), 750);

  const HoverSlot& hover = *engine.upper_hover.Slot(0);
  // The table has one entry more than there are readings, and that last one stays empty. A box
  // reaches 100 twips from the dot's centre: 800 gives 700 to 900, and 5550 gives a left edge at
  // 5450.
  ASSERT_EQ(hover.size(), 4u);
  EXPECT_EQ(hover[2].box.top, 700);
  EXPECT_EQ(hover[2].box.bottom, 900);
  EXPECT_EQ(hover[2].box.left, 5450);
  EXPECT_EQ(hover[2].label, "    11\r\n    Date : 02-Mar-2026\r\n    Time : 08:02:00 AM\r\n");
  EXPECT_EQ(hover[2].sample_no, 3);
  EXPECT_TRUE(hover[3].label.isEmpty());
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(PreControlChartTest, EachIndicatorAndFormHasItsZonesAndLimitLines) {
  struct Case {
    const char* sides;
    const char* form;
    std::vector<Band> bands;
    int ucl_line;
    int lcl_line;
  };
  const double n = 3000.0 / 9;  // A ninth of the online height unit.
  const double e = 1200.0 / 8;  // An eighth of the chart form's.
  // The limit lines are whole twips: 2n = 666.67 becomes 667 and 14n = 4666.67 becomes 4667.
  // Between the limits, a lower-only chart has yellow in the bottom quarter (3n of 12n), an
  // upper-only one in the top half (6n of 12n), and a two-sided one in a quarter at each end.
  const std::vector<Case> cases = {
      {"L",
       "frmMeasurement",
       {{2 * n, 11 * n, kZoneGreen}, {11 * n, 14 * n, kZoneYellow}, {14 * n, 16 * n, kZoneRed}},
       667,
       4667},
      {"U",
       "frmMeasurement",
       {{2 * n, 4 * n, kZoneRed}, {4 * n, 10 * n, kZoneYellow}, {10 * n, 16 * n, kZoneGreen}},
       1333,
       5333},
      {"U",
       "frmChart",
       {{1237.5, 9 * e, kZoneRed}, {9 * e, 12 * e, kZoneYellow}, {12 * e, 15 * e, kZoneGreen}},
       1350,
       2250},
      {"L",
       "frmChart",
       {{9 * e, 13.5 * e, kZoneGreen},
        {13.5 * e, 15 * e, kZoneYellow},
        {15 * e, 15.75 * e, kZoneRed}},
       1350,
       2250},
      {"B",
       "frmChart",
       {{1237.5, 9 * e, kZoneRed},
        {9 * e, 10.5 * e, kZoneYellow},
        {10.5 * e, 13.5 * e, kZoneGreen},
        {13.5 * e, 15 * e, kZoneYellow},
        {15 * e, 15.75 * e, kZoneRed}},
       1350,
       2250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sides) + " " + c.form);
    canvas.Forget();
    // Only OneSideInd changes here. OneSideIndForChart keeps the "B" of the fixture, so the zones
    // follow the first alone.
    engine.limits.OneSideInd = c.sides;
    Draw(c.form);
    std::vector<testing::Matcher<Band>> expected;
    for (const Band& band : c.bands) expected.push_back(IsBand(band));
    EXPECT_THAT(Bands(), ElementsAreArray(expected));
    EXPECT_EQ(engine.upper_scale.UCLxScreenPosition(), c.ucl_line);
    EXPECT_EQ(engine.upper_scale.LCLxScreenPosition(), c.lcl_line);
  }
  // Lower-only: the pre-control line stands for the lower quarter of the tolerance.
  engine.limits.OneSideInd = "L";
  Draw();
  EXPECT_NEAR(engine.upper_scale.ScreenY(4), 11 * n, 0.5);
  // The chart form's upper red band is outlined in the fourth zone colour.
  engine.limits.OneSideInd = "U";
  engine.bands.FourthColor = colours::kBlue;
  canvas.Forget();
  Draw("frmChart");
  // The upper red band is the first box drawn, so front() finds it in a freshly cleared recording.
  // Here colour is the outline; the fill is in brush.colour.
  EXPECT_EQ(canvas.Of<BoxCall>().front().colour, colours::kBlue);
}

TEST_F(PreControlChartTest, LimitNamesStandRightOfTheZonesAndTheirValuesLeftOfThem) {
  engine.limits.USLChart = 12.5;
  Draw();
  EXPECT_EQ(TextOf("USL").at, QPointF(8456, 1000));
  EXPECT_EQ(TextOf("LSL ").at, QPointF(8456, 4875));
  const TextCall& value = TextOf("12.50");
  EXPECT_EQ(value.at, QPointF(700, 1000));
  EXPECT_EQ(value.font.horizontal, HorizontalAlign::kRight);
  EXPECT_EQ(TextOf("2.00").at, QPointF(700, 4875));

  canvas.Forget();
  engine.limits.OneSideInd = "U";
  engine.layout.CurrentTab = 2;
  Draw("frmChart");
  EXPECT_EQ(TextOf("USL").at, QPointF(8190, 1300));
  EXPECT_EQ(TextOf("USL").font.weight, 600);
  EXPECT_EQ(TextOf("USL : 12.50").at, QPointF(1912.5, 3690));
  // An upper-only chart has no lower limit to state, so NA stands in the text although LSLChart
  // still holds 2.
  EXPECT_EQ(TextOf("LSL  : - NA -").at, QPointF(450, 3690));
}

TEST_F(PreControlChartTest, TheSixthsLayoutHasSixBandsAroundABlueCentre) {
  engine.modes.DravikFlag = true;
  Draw();
  // The shares are rounded sixths added up, ending at 1.00008, so the last yellow band reaches
  // 5000.32 while the red one starts at 5000. Exact sixths would not pass: the centre at 0.50004
  // lies at 3000.16, further from 3000 than the matcher allows.
  const auto at = [](double share) { return 1000 + 4000 * share; };
  EXPECT_THAT(Bands(), ElementsAre(IsBand(Band{1000.0 / 3, 1000, kZoneRed}),
                                   IsBand(Band{at(0), at(0.16667), kZoneYellow}),
                                   IsBand(Band{at(0.16667), at(0.33334), kZoneGreen}),
                                   IsBand(Band{at(0.33334), at(0.50004), kDarkGreen}),
                                   IsBand(Band{at(0.50004), at(0.66674), kDarkGreen}),
                                   IsBand(Band{at(0.66674), at(0.83341), kZoneGreen}),
                                   IsBand(Band{at(0.83341), at(1.00008), kZoneYellow}),
                                   IsBand(Band{5000, 17000.0 / 3, kZoneRed})));
  bool blue = false;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    if (line.colour != colours::kBlue) continue;
    blue = true;
    EXPECT_DOUBLE_EQ(line.from.y(), at(0.50004));
    EXPECT_EQ(line.pen.width, 1);
  }
  EXPECT_TRUE(blue);
  EXPECT_EQ(TextOf("Mean ").at, QPointF(8456, 2937.5));
  EXPECT_EQ(engine.upper_scale.LCLxScreenPosition(), 5000);
}

TEST_F(PreControlChartTest, AFullSettingIsJudgedAndAnOpenOneOnlyCounted) {
  // Limits 10 and 20 make 12.5 to 17.5 the green zone, so 15 is green, 11 yellow and 21 red. A
  // setting is full at five readings; it is then judged as a whole and adds nothing to the counts.
  engine.limits = PreControlEngine("B", 10, 20).limits;
  engine.modes.PreCntrlChartApprvCnt = 5;
  PanelLog panel;
  records = PreControlReadings({15, 15, 15, 15, 15});
  Draw("frmMeasurement", &panel);
  EXPECT_THAT(panel.calls, ElementsAre("size 555 x 525", "Setting Approved", "show"));
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_EQ(Counted(), 0);
  EXPECT_EQ(Dots().size(), 5u);
  EXPECT_EQ(Segments().size(), 4u);

  // Without a panel, and on the chart form, the setting is still judged.
  records = PreControlReadings({15, 21, 15, 15, 15});
  // The rejection also turns the verdict to false, so the approval on the chart form below cannot
  // be left over from the first drawing.
  Draw();
  EXPECT_FALSE(engine.pre_control.SettingApproved);
  records = PreControlReadings({15, 15, 15, 15, 15});
  panel.calls.clear();
  Draw("frmChart", &panel);
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_THAT(panel.calls, IsEmpty());

  // An open setting counts each of its readings once and is not judged.
  records = PreControlReadings({15, 11, 21});
  Draw("frmMeasurement", &panel);
  EXPECT_FALSE(engine.pre_control.SettingApproved);
  EXPECT_EQ(engine.pre_control.GreenCount, 1);
  EXPECT_EQ(engine.pre_control.YellowCount, 1);
  EXPECT_EQ(engine.pre_control.RedCount, 1);
  EXPECT_THAT(panel.calls, IsEmpty());
}

TEST_F(PreControlChartTest, AfterTheSettingALineMarksTheRunAndOnlyItsNewestReadingsCount) {
  engine.limits = PreControlEngine("B", 10, 20).limits;
  engine.modes.PreCntrlChartApprvCnt = 5;
  engine.window.NoofChartPoints = 30;
  std::vector<std::optional<double>> readings(50, 15.0);
  // 12 is yellow but belongs to the setting, so the yellow count of 1 comes from 11, the second
  // newest reading, and the green one from reading 50.
  readings[4] = 12;
  readings[48] = 11;
  records = PreControlReadings(readings);
  Draw();
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_EQ(engine.pre_control.YellowCount, 1);
  EXPECT_EQ(engine.pre_control.GreenCount, 1);
  // 35 slots: the setting in 0..4, readings 21..50 in 5..34.
  const double slot = 0.8 * 9000 / 35;
  const auto x = [&](int k) { return 750 + slot * k; };
  bool marker = false;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    // The marker stands at the run's first slot: 750 + 5 * 205.71 = 1778.57.
    if (line.from.x() == x(5) && line.to.x() == x(5)) marker = true;
  }
  EXPECT_TRUE(marker);
  const HoverSlot& hover = *engine.upper_hover.Slot(0);
  // Hover entries go by reading, not by slot: reading 21 has entry 20 though it stands in slot 5.
  // Entries 5 to 19 belong to readings that are not shown and stay unfilled.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(hover[i].sample_no != 0, i < 5 || i >= 20) << i;
  // The run joins the last setting reading across the readings left out.
  const double y12 = engine.upper_scale.ScreenY(12);
  const double y15 = engine.upper_scale.ScreenY(15);
  EXPECT_THAT(Segments(), testing::Contains(std::pair(QPointF(x(4), y12), QPointF(x(5), y15))));
  // 35 dots in one unbroken line: 4 joins within the setting, 1 across to the run and 29 within
  // the run.
  EXPECT_EQ(Segments().size(), 34u);
}

TEST_F(PreControlChartTest, ASingleSettingReadingIsDrawnBeforeTheRun) {
  engine.modes.PreCntrlChartApprvCnt = 1;
  records = PreControlReadings({5, 6, 7});
  Draw();
  ASSERT_EQ(Dots().size(), 3u);
  EXPECT_EQ(Dots().front().x(), 750);
  EXPECT_EQ(Segments().size(), 2u);
  EXPECT_EQ(engine.upper_hover.Slot(0)->at(0).sample_no, 1);
}

TEST_F(PreControlChartTest, AMissingReadingLeavesAnEmptySlotAndIsNotCounted) {
  records = PreControlReadings({4, std::nullopt, 9, 11});
  Draw();
  // Four slots of 1800: the missing reading keeps the one at 2550, and the dots on either side of
  // it are not joined. That leaves the single segment from 9 to 11.
  EXPECT_THAT(Dots(), ElementsAre(QPointF(750, 4000), QPointF(4350, 1500), QPointF(6150, 800)));
  EXPECT_EQ(Segments().size(), 1u);
  EXPECT_TRUE(engine.upper_hover.Slot(0)->at(1).label.isEmpty());
  EXPECT_EQ(engine.pre_control.YellowCount + engine.pre_control.RedCount, 2);

  // The same for the first reading of an open setting.
  engine.modes.PreCntrlChartApprvCnt = 5;
  records = PreControlReadings({std::nullopt, 5, 6});
  Draw();
  EXPECT_EQ(Counted(), 2);
  EXPECT_EQ(engine.layout.LabelReading, "(6)");
}

TEST_F(PreControlChartTest, TheChartFormLabelsEveryPointDownwardsWithItsTrueReading) {
  // With limits 0 and 10, a reading of 12 lies beyond the scale and its dot is held at 10 + 10 /
  // 20 = 10.5. The label and the hover text still give 12.
  engine.limits.LSLChart = 0;
  records = PreControlReadings({5, 12});
  Draw("frmChart");
  // h = 1200: the time row at 2430, the value row at 2910; labels start a pixel right of the dot.
  // The time row has no room for the date.
  const TextCall& time = TextOf("08:01");
  EXPECT_EQ(time.at, QPointF(900 + 3600 + 15, 2430));
  EXPECT_EQ(time.font.escapement, 2700);
  const TextCall& value = TextOf("12.000");
  EXPECT_EQ(value.at, QPointF(900 + 3600 + 15, 2910));
  EXPECT_EQ(value.font.escapement, 2700);
  EXPECT_EQ(Dots().back().y(), engine.upper_scale.ScreenY(10.5));
  EXPECT_EQ(engine.upper_hover.Slot(0)->at(1).label,
            "   Reading : 12\r\n   Date : 02-Mar-2026\r\n   Time : 08:01:00 AM\r\n");
  // Separators between the bands of the page, and the line under the labels' times.
  std::vector<double> rows;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    if (line.from.y() == line.to.y() && line.from.x() <= 900) rows.push_back(line.from.y());
  }
  EXPECT_THAT(rows, testing::IsSupersetOf({1200.0, 2400.0, 3600.0, 2880.0}));

  RecordingCanvas tall(9000, 18000);
  DrawPreControlForOnOffLine(engine, tall, records, "frmChart", nullptr);
  EXPECT_THAT(tall.Texts(), testing::Contains("08:01,02/03"));
}

TEST_F(PreControlChartTest, RunPointsWithARemarkGetATickAndMachineEventsTheirText) {
  const auto remark = [](int sample_no, int reading_no, std::optional<QString> event,
                         std::optional<QString> text) {
    Execute(InsertInto(Sql("EventRemarks"), {{"JobSerialNo", 1},
                                             {"PartParaCode", "P"},
                                             {"SampleNo", sample_no},
                                             {"ReadingSerialNo", reading_no},
                                             {"MachineEvent", event},
                                             {"Remarks", text}}));
  };
  remark(1, 0, std::nullopt, "Chuck cleaned");
  remark(2, 1, "Y", " Tool changed ");
  remark(3, 0, "N", std::nullopt);
  engine.layout.ChartCount = 2;
  records = PreControlReadings({6, 6, 6});
  // The inserts above ran statements too; clearing the log leaves only those of the drawing.
  statements.clear();
  Draw();
  EXPECT_EQ(statements.size(), 2u);
  const double y = engine.upper_scale.ScreenY(6);
  const auto ticks = [&] {
    std::vector<std::pair<double, Colour>> found;
    for (const LineCall& line : canvas.Of<LineCall>()) {
      // A tick is told from other vertical lines by its 800 twips, 400 above and 400 below the
      // dot. The y taken after the first drawing also serves the second, as the scale does not
      // move.
      if (line.from.x() == line.to.x() && line.to.y() - line.from.y() == 800) {
        EXPECT_EQ(line.from.y(), y - 400);
        found.emplace_back(line.from.x(), line.colour);
      }
    }
    return found;
  };
  EXPECT_THAT(ticks(),
              ElementsAre(std::pair(750.0, colours::kBlack), std::pair(750.0, colours::kRed)));

  // Machine events count only in the customer variant, which writes them in blue.
  canvas.Forget();
  engine.modes.DravikFlag = true;
  Draw();
  EXPECT_EQ(ticks().size(), 4u);
  const TextCall& event = TextOf("Tool changed");
  EXPECT_EQ(event.colour, colours::kBlue);
  EXPECT_EQ(event.at, QPointF(3150, y - 200));
  EXPECT_EQ(canvas.ForeColour(), colours::kBlack);
}

TEST_F(PreControlChartTest, LittleOrOddInputDrawsWhatCanBeDrawn) {
  struct Case {
    const char* sides;
    double lsl, usl;
    std::vector<std::optional<double>> readings;
  };
  // The fourth case has no tolerance at all (5 to 5) and the fifth a negative one (2 to 0).
  // Dividing by the first would give positions that are not finite, which the loop over the dots
  // rules out.
  const std::vector<Case> cases = {
      {"B", 2, 10, {}},       {"B", 2, 10, {7}},      {"B", 2, 10, {7, 7, 7, 7}},
      {"B", 5, 5, {5, 6, 4}}, {"L", 2, 0, {1, 3, 8}}, {"U", 0, 10, {std::nullopt}},
  };
  for (const Case& c : cases) {
    // A form name in other letters has no layout, but its points are still counted.
    for (const char* form : {"frmMeasurement", "frmChart", "FRMCHART"}) {
      SCOPED_TRACE(std::string(c.sides) + " " + std::to_string(c.readings.size()) + form);
      engine = PreControlEngine(c.sides, c.lsl, c.usl);
      // Old counts and an old label are planted to tell the two apart on empty input: the counts
      // go back to 0, while the label keeps its last text.
      engine.pre_control.RedCount = 3;
      engine.layout.LabelReading = "(old)";
      canvas.Forget();
      records = PreControlReadings(c.readings);
      Draw(form);
      for (const QPointF dot : Dots()) {
        EXPECT_TRUE(std::isfinite(dot.x()) && std::isfinite(dot.y()));
      }
      EXPECT_LE(Dots().size(), c.readings.size());
      if (c.readings.empty()) {
        EXPECT_EQ(Counted(), 0);
        EXPECT_EQ(engine.layout.LabelReading, "(old)");
      }
    }
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());

  // A slot beyond the six of the hover table ends the drawing with the error box.
  engine.layout.ChartIndex = 6;
  canvas.Forget();
  records = PreControlReadings({5, 6});
  Draw();
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(Dots(), IsEmpty());
}

}  // namespace
}  // namespace spc
