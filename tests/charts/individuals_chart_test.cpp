/*
 * Draws the individuals chart onto a canvas that records its calls, then checks the recorded
 * lines, circles, boxes and texts against positions worked out by hand, along with what the
 * drawing leaves in the engine state, such as hover records, mean and page start. A test prepares
 * readings, takes an engine state for the measurement form or the chart form, changes the fields
 * it is about, and draws. Readings, global settings and database rows have to be in place before
 * the draw. A canvas keeps its calls from draw to draw, so a second draw whose calls are checked
 * needs a Forget first.
 */
#include <QImage>
#include <QRectF>

#include <cmath>
#include <string_view>
#include <tuple>

#include "shared/global_settings.h"
#include "charts/individuals/draw_individuals_chart.h"
#include "individuals_scene.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/text_layout.h"

namespace spc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

// Holds the canvas and the readings that the tests share, with a database open behind them. The
// helpers look at the member canvas only, so a test that draws on a page of its own has to copy
// that page into the member before it calls them.
class IndividualsChartTest : public DatabaseTest {
 protected:
  void Draw(ChartEngineState& engine, const char* form = "frmMeasurement") {
    DrawXChartForOnOffLine(engine, canvas, records, form);
  }

  // The positions of the hover records that a point wrote.
  static std::vector<int> Written(const ChartEngineState& engine) {
    std::vector<int> written;
    for (const auto& [index, point] : engine.upper_hover.Slot(0)->written()) {
      written.push_back(static_cast<int>(index));
    }
    return written;
  }

  // The black lines that join two markers: the path.
  std::vector<LineCall> Path() const {
    const std::vector<CircleCall> markers = Markers();
    const auto is_marker = [&](QPointF at) {
      return std::ranges::any_of(markers, [&](const CircleCall& m) { return m.centre == at; });
    };
    std::vector<LineCall> path;
    for (const LineCall& line : canvas.Of<LineCall>()) {
      // Both ends have to lie on a marker's centre, which leaves out axes, limit lines and remark
      // ticks; a line of no length is dropped too. Colour is left to the caller.
      if (line.from != line.to && is_marker(line.from) && is_marker(line.to)) path.push_back(line);
    }
    return path;
  }

  // The black point markers, without the white notes.
  std::vector<CircleCall> Markers() const {
    std::vector<CircleCall> markers;
    for (const CircleCall& circle : canvas.Of<CircleCall>()) {
      if (circle.brush.colour == colours::kBlack) markers.push_back(circle);
    }
    return markers;
  }

  std::vector<TextCall> TextsAt(double y) const {
    std::vector<TextCall> texts;
    for (const TextCall& text : canvas.Of<TextCall>()) {
      if (std::abs(text.at.y() - y) < 1e-6) texts.push_back(text);
    }
    return texts;
  }

  // At 15 twips to the pixel this is 1280 by 600 pixels. The chart's left edge lies at a twelfth
  // of the width, 1600, and the zone bands are measured in units of 1000, a ninth of the height.
  RecordingCanvas canvas{19200, 9000};
  IndividualRecords records;
};

TEST_F(IndividualsChartTest, TheMeasurementFormFollowsTheGridsPage) {
  std::vector<std::optional<double>> values;
  for (int i = 0; i < 30; ++i) values.emplace_back(10 + i % 5);
  records = Readings(values);
  struct Case {
    int points;
    bool remaining;
    bool navigate;
    int page_start;
    int first;
    int last;
  };
  // With 30 readings, a page of 14 that does not navigate ends at the newest reading and so starts
  // at 30 - 14 = 16; a page of 20 starts at 10. With both flags set the page start of 0 is kept
  // and readings 0 to 13 are shown.
  for (const Case& c : {Case{14, false, false, 0, 16, 29}, Case{20, false, false, 0, 10, 29},
                        Case{14, true, true, 0, 0, 13},
                        // A page beyond the readings shows the newest page.
                        Case{14, false, true, 40, 16, 29}}) {
    ChartEngineState engine = OnlineIndividuals();
    engine.window.NoofChartPoints = c.points;
    engine.window.RemainingReadings = c.remaining;
    engine.window.Navigate = c.navigate;
    engine.window.AbsolutePositionXCHT = c.page_start;
    canvas.Forget();
    Draw(engine);
    std::vector<int> expected;
    for (int i = c.first; i <= c.last; ++i) expected.push_back(i);
    EXPECT_EQ(Written(engine), expected) << c.points << " from " << c.page_start;
    // The drawing writes the page start back, so the 40 that was set beyond the readings has
    // become 16.
    EXPECT_EQ(engine.window.AbsolutePositionXCHT, c.first);
    // The slot has one entry more than the 30 readings, whichever page is shown; only the plotted
    // readings fill theirs.
    EXPECT_EQ(engine.upper_hover.Slot(0)->size(), 31u);
    // The first plotted reading stands at the chart's left edge, the others a slot apart.
    const std::vector<CircleCall> markers = Markers();
    ASSERT_EQ(markers.size(), expected.size());
    // The points share 8.2 tenths of the width, 15744 twips: 14 of them stand about 1124.6 apart
    // and 20 stand 787.2 apart. A page of fewer than 14 would not widen the slot.
    const double slot = 8.2 * canvas.Width() / 10 / std::max(c.points, 14);
    EXPECT_DOUBLE_EQ(markers[0].centre.x(), canvas.Width() / 12);
    EXPECT_DOUBLE_EQ(markers[1].centre.x(), canvas.Width() / 12 + slot);
    // The hover record of a point is the reading's number, by the reading's position.
    EXPECT_EQ(engine.upper_hover.Slot(0)->at(c.first).sample_no, c.first + 1);
  }
}

TEST_F(IndividualsChartTest, TheFirstReadingTellsItsDateAndTimeAndIsTickedForItsOwnRemark) {
  records = Readings({12.5, 11});
  records[0].date = QDate(2015, 2, 3);
  records[0].time = QTime(14, 5, 9);
  // The remark names sample 1 and reading 1, so it belongs to the first record alone. A tick at
  // the second marker would mean that remarks are matched to the wrong reading.
  Execute(InsertInto(Sql("EventRemarks"), {{"JobSerialNo", 1},
                                           {"PartParaCode", "P"},
                                           {"SampleNo", 1},
                                           {"ReadingSerialNo", 1},
                                           {"Remarks", "Tool changed"}}));
  ChartEngineState engine = OnlineIndividuals();
  engine.layout.CurrentTab = 2;
  engine.layout.UOM = "MM";
  Draw(engine);
  const HoverSlot& hover = *engine.upper_hover.Slot(0);
  EXPECT_EQ(hover.at(0).label, "12.5\r\n    Date : 03-Feb-2015\r\n    Time : 02:05:09 PM");
  EXPECT_EQ(hover.at(0).sample_no, 1);
  EXPECT_TRUE(hover.at(1).label.startsWith("11\r\n    Date : 02-Mar-2026"));
  const std::vector<CircleCall> markers = Markers();
  ASSERT_EQ(markers.size(), 2u);
  // The hover box begins 100 twips above the marker's centre.
  EXPECT_DOUBLE_EQ(hover.at(0).box.top + 100, markers[0].centre.y());
  std::vector<LineCall> ticks;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    // A tick is a short upright line at a marker's x. The bound of 1000 twips keeps longer
    // uprights out; the tick itself reaches 500 / 3 to either side and is about 333 long.
    if (line.from.x() == line.to.x() && std::abs(line.to.y() - line.from.y()) < 1000 &&
        std::ranges::any_of(markers,
                            [&](const CircleCall& m) { return m.centre.x() == line.from.x(); })) {
      ticks.push_back(line);
    }
  }
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].colour, colours::kBlack);
  EXPECT_EQ(ticks[0].from.x(), markers[0].centre.x());
  EXPECT_NEAR(ticks[0].from.y(), markers[0].centre.y() - 500.0 / 3, 1e-9);
  EXPECT_NEAR(ticks[0].to.y(), markers[0].centre.y() + 500.0 / 3, 1e-9);
}

// Every label that shows degrees sets them one blank off the arrow, the first point's as the
// others'.
TEST_F(IndividualsChartTest, AnglesAreLabelledInDegreesMinutesAndSecondsOnEveryPoint) {
  for (const bool chart_form : {false, true}) {
    SCOPED_TRACE(chart_form);
    ChartEngineState engine = chart_form ? ChartFormIndividuals() : OnlineIndividuals();
    engine.layout.UOM = "ANG";
    records = Readings({12.5, 11.25});
    Draw(engine, chart_form ? "frmChart" : "frmMeasurement");
    const HoverSlot& hover = *engine.upper_hover.Slot(0);
    // Half a degree is 30 minutes, and the quarter in 11.25 is 15; neither leaves any seconds.
    EXPECT_THAT(hover.at(0).label.toStdString(), HasSubstr("12.5  ->  12\u00b0 30' 0\"\r\n"));
    EXPECT_THAT(hover.at(1).label.toStdString(), HasSubstr("11.25  ->  11\u00b0 15' 0\"\r\n"));
  }
}

TEST_F(IndividualsChartTest, ACapabilityTrendLabelsEveryFifthOfAHundredRowsAndEveryBatch) {
  Globals().CompactReadingLabel = true;
  for (int i = 0; i < 100; ++i) {
    // Each row has the reading 1.5 but the Cpk value 1.2, so the 1.2 expected in the labels tells
    // which of the two the trend shows. The dates run on by a day a row, which gives the first two
    // hover labels different dates.
    IndividualRecord record = Readings({1.5})[0];
    record.date = QDate(2026, 3, 2).addDays(i);
    record.BatchNo = QString("B%1").arg(i + 1);
    record.CpkValue = 1.2;
    records.push_back(record);
  }
  ChartEngineState engine = ChartFormIndividuals("CPK");
  engine.limits.USLChart = 2;
  engine.limits.LSLChart = 0;
  RecordingCanvas page(12000, 16000);
  DrawXChartForOnOffLine(engine, page, records, "frmChart");
  EXPECT_TRUE(engine.CapabilityTrendMode);
  const double quarter = 16000 / 4.0;
  const double slot = 0.8 * 12000 / 100;
  const auto rows_at = [&](double y) {
    std::vector<int> rows;
    for (const TextCall& text : page.Of<TextCall>()) {
      if (std::abs(text.at.y() - y) > 1e-6) continue;
      // Turns a text's x back into its row number. Row r is written 15 twips right of 1200 + 96 (r
      // - 1), so row 5 stands at 1599, and (1599 - 1215) / 96 + 1 is 5 again.
      rows.push_back(static_cast<int>(std::lround((text.at.x() - 1200 - 15) / slot)) + 1);
    }
    return rows;
  };
  // Row 1 and then each fifth row make 21 labels on the two upper lines, while the third line has
  // a text for each of the hundred rows.
  std::vector<int> labelled = {1};
  for (int row = 5; row <= 100; row += 5) labelled.push_back(row);
  EXPECT_EQ(rows_at(quarter * 2.015), labelled);
  EXPECT_EQ(rows_at(quarter * 2.415), labelled);
  EXPECT_EQ(rows_at(quarter * 2.815).size(), 100u);
  EXPECT_THAT(page.Texts(), Contains("1.20"));
  EXPECT_THAT(page.Texts(), Contains("B37"));
  const HoverSlot& hover = *engine.upper_hover.Slot(0);
  ASSERT_EQ(hover.written().size(), 100u);
  for (const auto& [index, point] : hover.written()) {
    EXPECT_TRUE(point.label.contains("Reading : 1.2")) << index;
    EXPECT_EQ(point.sample_no, static_cast<int>(index) + 1);
  }
  EXPECT_TRUE(hover.at(0).label.startsWith("Date : 02-Mar-2026\r\nTime : 08:00:00 AM\r\n"));
  EXPECT_EQ(hover.at(1).label,
            "   Date : 03-Mar-2026\r\n   Time :  08:00:00 AM\r\n   Reading : 1.2");
  EXPECT_THAT(page.Texts(), Not(Contains("USL")));
  for (const QString& text : page.Texts())
    EXPECT_FALSE(text.startsWith("N : ")) << text.toStdString();
}

TEST_F(IndividualsChartTest, ComponentsAndRollsAreTheirRowsOwnAndARollHoldsUntilTheNext) {
  Globals().ComponentNoo = true;
  records = Readings({10, 11, 12, 13});
  // A batch of "0" counts as none, so the third row's label has no batch. The first row calls its
  // batch a component number, the second a batch number. A row without a roll takes the last one
  // given: R1 holds for the second row and R3 for the fourth.
  const std::vector<std::optional<QString>> batches = {"71", "72", "0", std::nullopt};
  const std::vector<std::optional<QString>> rolls = {"R1", std::nullopt, "R3", std::nullopt};
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].BatchNo = batches[i];
    records[i].rollno = rolls[i];
  }
  ChartEngineState engine = ChartFormIndividuals();
  RecordingCanvas page(12000, 16000);
  DrawXChartForOnOffLine(engine, page, records, "frmChart");
  const HoverSlot& hover = *engine.upper_hover.Slot(0);
  EXPECT_TRUE(hover.at(0).label.endsWith("   Component No. : 71\r\n"));
  EXPECT_TRUE(hover.at(1).label.startsWith("Reading : 11\r\nRoll No : R1\r\n"));
  EXPECT_TRUE(hover.at(1).label.endsWith("   Batch No : 72\r\n"));
  EXPECT_TRUE(hover.at(2).label.startsWith("Reading : 12\r\nRoll No : R3\r\n"));
  EXPECT_FALSE(hover.at(2).label.contains("Batch No"));
  EXPECT_TRUE(hover.at(3).label.startsWith("Reading : 13\r\nRoll No : R3\r\n"));
}

TEST_F(IndividualsChartTest, AMissingReadingLeavesAGapInThePath) {
  // The missing reading costs the path both segments that would touch it, and 10 is not joined
  // straight to 12 either, so only the segment from 12 to 11 is left.
  records = Readings({10, std::nullopt, 12, 11});
  ChartEngineState engine = OnlineIndividuals();
  Draw(engine);
  EXPECT_THAT(Written(engine), ElementsAre(0, 2, 3));
  const std::vector<CircleCall> markers = Markers();
  ASSERT_EQ(markers.size(), 3u);
  const std::vector<LineCall> path = Path();
  ASSERT_EQ(path.size(), 1u);
  EXPECT_EQ(path[0].from, markers[1].centre);
  EXPECT_EQ(path[0].to, markers[2].centre);
  // The reading shown in brackets is the last one.
  EXPECT_EQ(engine.layout.LabelReading, "(11)");
}

TEST_F(IndividualsChartTest, AReadingBeyondALimitStandsJustBeyondItInBlackAndTellsItsValue) {
  // With limits of 20 and 10 the tolerance is 10 and a 25th of it 0.4, so the 25 is drawn at 20.4
  // and both 5s at 9.6. Only the position is held back: the texts and the hover label keep the
  // measured value.
  records = Readings({15, 25, 5, 12, 5});
  ChartEngineState engine = ChartFormIndividuals();
  engine.limits.USLChart = 20;
  engine.limits.LSLChart = 10;
  RecordingCanvas page(12000, 16000);
  DrawXChartForOnOffLine(engine, page, records, "frmChart");
  canvas = page;
  const std::vector<CircleCall> markers = Markers();
  ASSERT_EQ(markers.size(), 5u);
  // A 25th of the tolerance beyond the limit.
  EXPECT_NEAR(markers[1].centre.y(), engine.upper_scale.ScreenY(20.4), 1e-9);
  EXPECT_NEAR(markers[2].centre.y(), engine.upper_scale.ScreenY(9.6), 1e-9);
  for (const LineCall& line : Path()) EXPECT_EQ(line.colour, colours::kBlack);
  EXPECT_EQ(Path().size(), 4u);
  const std::vector<QString> texts = page.Texts();
  // Beside its point, and again as its value label.
  EXPECT_EQ(std::ranges::count(texts, "25.00"), 2);
  // Two readings of 5, each written twice.
  EXPECT_EQ(std::ranges::count(texts, "5.00"), 4);
  EXPECT_TRUE((*engine.upper_hover.Slot(0)).at(1).label.startsWith("Reading : 25\r\n"));

  // Online only the last point below the lower limit tells its value.
  engine = OnlineIndividuals();
  engine.job.FormType.clear();
  engine.limits.USLChart = 20;
  engine.limits.LSLChart = 10;
  canvas.Forget();
  Draw(engine);
  EXPECT_THAT(canvas.Texts(), Not(Contains("25.00")));
  EXPECT_EQ(std::ranges::count(canvas.Texts(), "5.00"), 1);
}

TEST_F(IndividualsChartTest, TheMeanIsOfTheOpenSamplesReadingsOrOfTheSampleMeansThatCount) {
  // The last sample is open: the readings' sum over the rows.
  records = Readings(std::vector<std::optional<double>>(12, 5.0));
  ChartEngineState engine = OnlineIndividuals();
  // 12 readings in samples of 5 leave 2 in the third sample, so it is open and the mean is the
  // stored sum over the rows, 60 / 12.
  engine.limits.SampleSize = 5;
  engine.limits.NoOfReadings = 12;
  engine.stored.XBarSums = 60;
  Draw(engine);
  EXPECT_DOUBLE_EQ(engine.limits.Mean, 5);

  // Complete samples: their means, without the homogenised one, a missing mark counting as not.
  JobFixture job;
  // The records still hold twelve readings of 5, so a mean of 11.12 can only come from these
  // stored samples. Samples of 3 leave none open at 12 readings. Counting the homogenised fourth
  // sample would give 73.37 / 4, about 18.34.
  job.Sample({10, 10, 10}).Sample({11, 11, 11}).Sample({12.37, 12.37, 12.37}).Sample({40, 40, 40});
  job.Homogenise(4);
  // In SQL a comparison with null is not true, so a plain test for the unmarked value would lose
  // sample 2 and move the mean to about 11.2.
  Execute(Sql("update JobSample set HomogenizationInd = null where SampleNo = 2"));
  engine.limits.SampleSize = 3;
  engine.limits.NoOfReadings = 12;
  Draw(engine);
  EXPECT_DOUBLE_EQ(engine.limits.Mean, 11.12);  // (10 + 11 + 12.37) / 3, to two decimals.

  // A history job's samples are in the history twin.
  JobFixture history({1, "H", true});
  history.Sample({7, 7, 7}).Sample({9, 9, 9});
  // The live job's samples are still stored, so reading the wrong tables would not give (7 + 9) /
  // 2 = 8.
  engine.job.PartParaCode = "H";
  engine.modes.HistoryGlobalJobs = true;
  Draw(engine);
  EXPECT_DOUBLE_EQ(engine.limits.Mean, 8);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(IndividualsChartTest, TheChartFormWritesTheStatisticsOfIndividualValues) {
  records = Readings({10, 11, 12});
  struct Case {
    bool compact;
    std::vector<QString> row;
  };
  // The compact form leaves out the control limits and the nominal and writes the mean without its
  // colon. The texts are expected in the order in which they are drawn.
  for (const Case& c :
       {Case{false,
             {"LSL :6.00", "USL : 16.00", "LCLx : 8.25", "UCLx : 13.75", "Mean : 10.55",
              "Abs Nom : 11.00", "S SQRT : 1.50", "N : 3"}},
        Case{true, {"LSL :6.00", "USL : 16.00", "Mean10.55", "S SQRT : 1.50", "N : 3"}}}) {
    Globals().CompactReadingLabel = c.compact;
    ChartEngineState engine = ChartFormIndividuals();
    // The mean comes from this header text, rounded to two decimals, and not from the readings,
    // whose own mean is 11.
    engine.job.HeaderXBar = "10.546";
    engine.LCLxValue = 8.25;
    engine.UCLxValue = 13.75;
    engine.limits.AbsNominalVal = 11;
    engine.limits.StdDev = 1.5;
    engine.limits.NoOfReadings = 3;
    RecordingCanvas page(12000, 16000);
    DrawXChartForOnOffLine(engine, page, records, "frmChart");
    EXPECT_DOUBLE_EQ(engine.limits.Mean, 10.55);
    // The statistics stand on two lines, at 4000 * 3.075 = 12300 and 3 percent further down at
    // 12669. The heights are compared exactly, so a change to the rounding in the drawing has to
    // be followed here.
    const double base = std::nearbyint(16000 / 4.0 * 3.075);
    std::vector<QString> statistics;
    for (const TextCall& text : page.Of<TextCall>()) {
      if (text.at.y() == base || text.at.y() == base * 1.03) statistics.push_back(text.text);
    }
    EXPECT_THAT(statistics, ElementsAreArray(c.row));
  }
}

TEST_F(IndividualsChartTest, TheChartFormWritesItsLimitsAsItsZoneValuesInEveryLocale) {
  // Half way at two decimals: to the even digit, whichever symbol the locale writes.
  records = Readings({10, 11});
  for (const auto& [locale, upper, lower] :
       {std::tuple("en_US", "12.12", "7.12"), std::tuple("de_DE", "12,12", "7,12")}) {
    QLocale::setDefault(QLocale(locale));
    ChartEngineState engine = ChartFormIndividuals();
    // 12.125 and 7.125 are exact in binary and therefore true halves; rounding them up would write
    // 12.13 and 7.13.
    engine.limits.USLChart = 12.125;
    engine.limits.LSLChart = 7.125;
    engine.limits.PrecisionChart = 2;
    RecordingCanvas page(12000, 16000);
    DrawXChartForOnOffLine(engine, page, records, "frmChart");
    EXPECT_THAT(page.Texts(), testing::IsSupersetOf({QString(upper), QString(lower)})) << locale;
  }
}

TEST_F(IndividualsChartTest, TheFirstPointCarriesTheNotesOfTheReadingsKeptApart) {
  Execute(InsertInto(Sql("OutOfSpecJobReading"), {{"JobSerialNo", 1},
                                                  {"PartParaCode", "P"},
                                                  {"SampleNo", 1},
                                                  {"ReadingSerialNo", 0},
                                                  {"Reading", 17}}));
  Globals().JobSerialNo = 1;
  records = Readings({10, 11, 12});
  ChartEngineState engine = OnlineIndividuals();
  Draw(engine);
  std::vector<CircleCall> notes;
  for (const CircleCall& circle : canvas.Of<CircleCall>()) {
    if (circle.brush.colour == colours::kWhite) notes.push_back(circle);
  }
  ASSERT_EQ(notes.size(), 1u);
  // Above: between a quarter and a little more of the height, at the first column's end.
  EXPECT_EQ(notes[0].centre, QPointF(3200, 2426));
  EXPECT_EQ(notes[0].colour, colours::kBlack);
  EXPECT_EQ(notes[0].radius, 30);

  // On the chart form a row's notes stand between its point and the next; the last row's at the
  // right edge.
  records[1].OutSpecLabel = "17.5";
  // A text of blanks must not give a note. Three are expected: the stored reading's, the second
  // row's and the last row's; this one would make a fourth.
  records[2].BelowOutSpecLabel = "  ";
  records[2].OutSpecLabel = "18";
  engine = ChartFormIndividuals();
  RecordingCanvas page(12000, 16000);
  DrawXChartForOnOffLine(engine, page, records, "frmChart");
  notes.clear();
  for (const CircleCall& circle : page.Of<CircleCall>()) {
    if (circle.brush.colour == colours::kWhite) notes.push_back(circle);
  }
  ASSERT_EQ(notes.size(), 3u);
  // Three rows share 9600 twips, 3200 each. The second row's point stands at 4400 and the third's
  // at 7600, which puts the note between them at 6000. The last row has no next point, so its note
  // goes to 1200 + 9600 = 10800.
  const double slot = 0.8 * 12000 / 3;
  EXPECT_EQ(notes[1].centre.x(), 1200 + slot * 1.5);
  EXPECT_EQ(notes[2].centre.x(), 10800);
  EXPECT_EQ(notes[2].centre.y(), notes[0].centre.y());
}

TEST_F(IndividualsChartTest, LimitLinesAreCaptionedAndTheControlLimitsDrawnAsTheyWereSet) {
  records = Readings({10, 11});
  ChartEngineState engine = OnlineIndividuals();
  // The lower control limit gets the same value as the lower specification limit, which is why the
  // text "6" is expected twice. The drawing has to leave this field as it is.
  engine.limits.LCLChart = 6;
  Draw(engine);
  const clsChart& scale = engine.upper_scale;
  EXPECT_EQ(scale.UCLxScreenPosition(), 1000);
  EXPECT_EQ(scale.LCLxScreenPosition(), 7000);
  EXPECT_EQ(engine.limits.LCLChart, 6);
  const std::vector<QString> texts = canvas.Texts();
  for (const char* text : {"USL", "LSL ", "CL", "UCL", "LCL", "16", "11", "14", "X Chart"}) {
    EXPECT_THAT(texts, Contains(text));
  }
  EXPECT_EQ(std::ranges::count(texts, "6"), 2);  // The LSL and the LCL, as set.
  // The centre line is white, the others black.
  std::vector<std::pair<double, Colour>> across;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    // Level lines that start at the chart's left edge, 19200 / 12. The centre line's 4000 lies
    // half way between the positions 1000 and 7000 checked above.
    if (line.from.y() == line.to.y() && line.from.x() == 1600) {
      across.emplace_back(line.from.y(), line.colour);
    }
  }
  EXPECT_THAT(across, Contains(std::pair(4000.0, colours::kWhite)));
  EXPECT_THAT(across, Contains(std::pair(7000.0, colours::kBlack)));

  // The capability charts and an upper limit alone leave out the specification captions.
  engine.layout.CurrentChart = "CP";
  engine.limits.OneSideIndForChart = "U";
  canvas.Forget();
  Draw(engine);
  EXPECT_THAT(canvas.Texts(), Not(Contains("USL")));
  EXPECT_THAT(canvas.Texts(), Not(Contains("LCL")));
  EXPECT_THAT(canvas.Texts(), Contains("UCL"));
}

TEST_F(IndividualsChartTest, TheTitleStandsUnderTheBandsAndInsideTheCanvas) {
  records = Readings({10, 11});
  // The canvas's size at 15 twips to the pixel, so that a text box measured on this image can be
  // held against band edges divided by 15.
  const QImage image(1280, 600, QImage::Format_RGB32);
  for (const char* sides : {"B", "U"}) {
    ChartEngineState engine = OnlineIndividuals();
    engine.limits.OneSideIndForChart = sides;
    canvas.Forget();
    Draw(engine);
    double bands_bottom = 0;
    for (const BoxCall& box : canvas.Of<BoxCall>()) {
      // Either corner of a box may be the lower one, so both are looked at.
      bands_bottom = std::max({bands_bottom, box.corner.y() / 15, box.opposite.y() / 15});
    }
    const std::vector<TextCall> texts = canvas.Of<TextCall>();
    const auto title = std::ranges::find(texts, QString("X Chart"), &TextCall::text);
    ASSERT_NE(title, texts.end()) << sides;
    const QRectF box = TextBox(*title, image);
    EXPECT_GE(box.top(), bands_bottom) << sides;
    EXPECT_LE(box.bottom(), image.height()) << sides;
  }
}

TEST_F(IndividualsChartTest, TheZonesFollowTheToleranceTheInstallationAndTheFillStyle) {
  records = Readings({10, 11});
  // Band edges in band units, from the top.
  const auto band_edges = [&](const RecordingCanvas& on) {
    std::vector<std::pair<double, double>> edges;
    for (const BoxCall& box : on.Of<BoxCall>()) {
      if (box.corner.y() != box.opposite.y()) {
        // Rounding to whole twips before dividing lets the edges compare equal to plain literals.
        // Boxes of no height are left out, as they are no bands.
        edges.emplace_back(std::round(box.corner.y()) / 1000, std::round(box.opposite.y()) / 1000);
      }
    }
    return edges;
  };
  ChartEngineState engine = OnlineIndividuals();
  Draw(engine);
  // The first two boxes overlap the others. The six after them are the zones, which join edge to
  // edge from 1 to 7, each one unit high.
  EXPECT_THAT(band_edges(canvas),
              ElementsAre(std::pair(0.5, 6.75), std::pair(2.0, 7.5), std::pair(1.0, 2.0),
                          std::pair(2.0, 3.0), std::pair(3.0, 4.0), std::pair(4.0, 5.0),
                          std::pair(5.0, 6.0), std::pair(6.0, 7.0)));
  EXPECT_EQ(canvas.Of<BoxCall>()[4].colour, colours::kGreen);

  engine.limits.OneSideIndForChart = "U";
  canvas.Forget();
  Draw(engine);
  // With an upper limit alone, three zones of about two units each take the place of the six.
  EXPECT_THAT(band_edges(canvas), ElementsAre(std::pair(0.5, 6.75), std::pair(1.0, 3.0),
                                              std::pair(3.0, 5.001), std::pair(5.001, 7.0)));

  Globals().Selkirn = true;
  engine.limits.OneSideIndForChart.clear();
  engine.layout.GraphFillStyle = 1;
  canvas.Forget();
  Draw(engine);
  // Of the six units between 1 and 7, the edges 1.3 and 6.699 enclose 90 percent and the edges
  // 1.902 and 6.1 enclose 70 percent, the two figures expected among the texts.
  EXPECT_THAT(band_edges(canvas),
              ElementsAre(std::pair(1.0, 1.3), std::pair(1.3, 1.902), std::pair(1.902, 4.0),
                          std::pair(4.0, 6.1), std::pair(6.1, 6.699), std::pair(6.699, 7.0)));
  for (const BoxCall& box : canvas.Of<BoxCall>()) {
    EXPECT_EQ(box.colour, colours::kWhite);
    EXPECT_EQ(box.pen.style, PenStyle::kInvisible);
  }
  EXPECT_THAT(canvas.Texts(), Contains("90%"));
  EXPECT_THAT(canvas.Texts(), Contains("70%"));

  // Fixed shares of the tolerance, labelled with their distance from the nearer limit.
  Globals().Selkirn = false;
  // The fill style and the setting above go back to their earlier values, so that the shares below
  // come from the flag on the next line alone.
  engine.layout.GraphFillStyle = 0;
  engine.layout.FennickFlag = true;
  canvas.Forget();
  Draw(engine);
  std::vector<std::pair<double, double>> shares = band_edges(canvas);
  ASSERT_EQ(shares.size(), 8u);
  // The two overlapping boxes that come before the zones are dropped, which leaves six shares.
  shares.erase(shares.begin(), shares.begin() + 2);
  // From just below the top of the fourth colour, 502 twips, to the lower limit.
  const double top = 1002;
  const double span = 6000;
  double edge = top;
  for (std::size_t band = 0; band < shares.size(); ++band) {
    // Two eighths, two quarters and two eighths make up the whole span, so the edges fall at 1002,
    // 1752, 2502, 4002, 5502, 6252 and 7002. The allowance of 0.5 covers the rounding to whole
    // twips.
    const double share = band == 2 || band == 3 ? 0.25 : 0.125;
    EXPECT_NEAR(shares[band].first * 1000, edge, 0.5);
    edge += span * share;
    EXPECT_NEAR(shares[band].second * 1000, edge, 0.5);
  }
  for (const char* label : {"50%", "37.5%", "25%"}) {
    EXPECT_EQ(std::ranges::count(canvas.Texts(), label), 2) << label;
  }
}

TEST_F(IndividualsChartTest, ItReadsTheSameFewStatementsHoweverManyReadingsItShows) {
  Globals().JobSerialNo = 1;
  const auto statements_for = [&](int count) {
    records = Readings(std::vector<std::optional<double>>(static_cast<std::size_t>(count), 10.0));
    ChartEngineState engine = OnlineIndividuals();
    // The page grows with the count, so that the 60 readings are really shown; a query for each
    // point would then send more statements than 3 readings do.
    engine.window.NoofChartPoints = count;
    statements.clear();
    Draw(engine);
    return statements.size();
  };
  const std::size_t few = statements_for(3);
  EXPECT_EQ(statements_for(60), few);
  EXPECT_LE(few, 4u);
}

TEST_F(IndividualsChartTest, LittleOrOddInputDrawsWhatCanBeDrawn) {
  struct Case {
    const char* name;
    std::vector<std::optional<double>> values;
    double usl;
    double lsl;
    const char* one_side;
  };
  // Equal limits leave a range of zero, and a chart without values has nothing to average. In
  // both, a division could give a result that is not finite, which the checks below look for in
  // positions, texts and the mean.
  const std::vector<Case> cases = {
      {"no readings", {}, 16, 6, ""},
      {"one reading", {10}, 16, 6, ""},
      {"identical readings", {10, 10, 10}, 16, 6, ""},
      {"zero tolerance", {10, 11, 9}, 10, 10, ""},
      {"missing lower limit", {10, 11, 9}, 16, 0, "U"},
      {"missing values", {std::nullopt, std::nullopt}, 16, 6, ""},
  };
  for (const Case& c : cases) {
    for (const char* form : {"frmMeasurement", "frmChart"}) {
      records = Readings(c.values);
      ChartEngineState engine =
          QString(form) == u"frmChart" ? ChartFormIndividuals() : OnlineIndividuals();
      engine.limits.USLChart = c.usl;
      engine.limits.LSLChart = c.lsl;
      engine.limits.OneSideIndForChart = c.one_side;
      engine.limits.NoOfReadings = static_cast<int>(c.values.size());
      engine.limits.SampleSize = 5;
      canvas.Forget();
      Draw(engine, form);
      const auto finite = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
      for (const LineCall& line : canvas.Of<LineCall>()) {
        EXPECT_TRUE(finite(line.from) && finite(line.to)) << c.name << " " << form;
      }
      for (const CircleCall& circle : canvas.Of<CircleCall>()) {
        EXPECT_TRUE(finite(circle.centre)) << c.name << " " << form;
      }
      for (const TextCall& text : canvas.Of<TextCall>()) {
        EXPECT_TRUE(finite(text.at)) << c.name << " " << form;
        // A number that is not finite can reach a text even where the position is sound, so the
        // written words are searched as well.
        EXPECT_FALSE(text.text.contains("nan", Qt::CaseInsensitive)) << c.name;
        EXPECT_FALSE(text.text.contains("inf", Qt::CaseInsensitive)) << c.name;
      }
      EXPECT_TRUE(std::isfinite(engine.limits.Mean)) << c.name;
      // A lone reading shows its marker, half its slot clear of the axis.
      if (c.name == std::string_view("one reading")) {
        ASSERT_EQ(Markers().size(), 1u) << form;
        QRectF bands;
        // The union starts from a null rectangle, which gives way to the first box. Each box is
        // normalized because its corners may come in either order.
        for (const BoxCall& box : canvas.Of<BoxCall>())
          bands |= QRectF(box.corner, box.opposite).normalized();
        const CircleCall marker = Markers().front();
        // The marker's left rim, not just its centre, has to be right of the bands' edge.
        EXPECT_GT(marker.centre.x(), bands.left() + marker.radius) << form;
      }
    }
  }
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace spc
