/*
 * Checks the mean chart as drawn for the measurement form and for the chart form. A test stores
 * samples, prepares an engine for one of the forms, draws on a recording canvas and then inspects
 * markers, lines, texts and hover records. On the measurement form the draw fills the records
 * itself, while the chart form tests read them first. Positions are worked out from the canvas
 * size, so they hold for that size alone.
 */
#include <ranges>

#include "platform/date_text.h"
#include "shared/global_settings.h"
#include "engine/chart_numbers.h"
#include "charts/common/sample_query.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "chart_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The job is a member, so it is built after the DatabaseTest base and before the test body adds
// samples. The records are passed to the draw by reference and keep their contents between draws.
class XBarChartTest : public DatabaseTest {
 protected:
  void Draw(ChartEngineState& engine, const char* form = "frmMeasurement") {
    DrawXBarChartForOnOffLine(engine, canvas, records, form);
  }

  // The sample numbers of the hover records that a point wrote, by index.
  static std::vector<std::pair<int, int>> Written(const HoverSlot& slot) {
    // A slot can hold more records than the page shows; those no point wrote have sample number 0
    // and are skipped. The index is kept because it is the sample's place among all that count,
    // not its place on the page.
    std::vector<std::pair<int, int>> written;
    for (std::size_t i = 0; i < slot.size(); ++i) {
      if (slot[i].sample_no != 0) written.emplace_back(static_cast<int>(i), slot[i].sample_no);
    }
    return written;
  }

  JobFixture job;
  RecordingCanvas canvas{19200, 9000};
  ChartRecords records;
};

TEST_F(XBarChartTest, TheMeasurementFormShowsTheNewestPageOfSamplesThatCount) {
  AddSamples(job, 40);
  job.Homogenise(40);
  ChartEngineState engine = OnlineEngine(job);
  Draw(engine);
  EXPECT_EQ(engine.limits.NoOfReadings, 39);
  // Sample 40 is homogenised, leaving 39. A page of 14 then starts at 39 - 14 = 25, so index 25
  // holds sample 26 and index 38 holds sample 39.
  EXPECT_EQ(engine.window.AbsolutePositionXCHT, 25);
  ASSERT_EQ(records.size(), 39u);
  const std::vector<std::pair<int, int>> written = Written(*engine.upper_hover.Slot(0));
  ASSERT_EQ(written.size(), 14u);
  EXPECT_EQ(written.front(), std::pair(25, 26));
  EXPECT_EQ(written.back(), std::pair(38, 39));
  EXPECT_EQ(engine.last_window_index, 14);

  // A larger page shows all its newest samples, in as many slots.
  engine.window.NoofChartPoints = 25;
  canvas.Forget();
  Draw(engine);
  const HoverSlot& slot = *engine.upper_hover.Slot(0);
  const std::vector<std::pair<int, int>> page = Written(slot);
  ASSERT_EQ(page.size(), 25u);
  // With 25 points the page starts at 39 - 25 = 14.
  EXPECT_EQ(page.front(), std::pair(14, 15));
  EXPECT_EQ(page.back(), std::pair(38, 39));
  const double slot_width = 8.2 * canvas.Width() / 10 / 25;
  // A hover box begins 100 twips left of its point. Sample 39 is the 25th on the page, so it
  // stands 24 slots right of the first point: 1600 + 24 * 629.76 = 16714.24.
  EXPECT_DOUBLE_EQ(slot[38].box.left + 100, canvas.Width() / 12 + 24 * slot_width);
}

TEST_F(XBarChartTest, TheChartFormLabelsItsZonesAndEveryThirdOfFiftyOneSamples) {
  AddSamples(job, 51);
  ChartEngineState engine = ChartFormEngine(job);
  records = ReadChartSamples(job.key(), ChartCode::kXBarR, std::nullopt);
  // A full screen, whose strips hold every label.
  canvas = RecordingCanvas(28800, 16200);
  Draw(engine, "frmChart");
  const std::vector<QString> texts = canvas.Texts();
  EXPECT_THAT(texts, IsSupersetOf({"12.00", "11.00", "10.00", "9.00", "8.00"}));
  // The value row lies 3.415 band heights down; its labels stand at their points' slots.
  const double value_row = std::nearbyint(canvas.Height() / 5) * 3.415;
  const double slot_width = 8.0 * canvas.Width() / 10 / 51;
  std::vector<int> labelled;
  for (const TextCall& text : canvas.Of<TextCall>()) {
    if (text.at.y() != value_row) continue;
    // A label starts 15 twips right of its point, and the first point stands at a tenth of the
    // width. Dividing by the slot width gives the slot from 0, and adding 1 gives the sample's
    // position.
    const double slot = (text.at.x() - canvas.Width() / 10 - 15) / slot_width;
    labelled.push_back(static_cast<int>(std::lround(slot)) + 1);
    // Looking the record up by the position just found ties the text to its own sample, not merely
    // to the right place.
    EXPECT_EQ(text.text, DecToString(*records[labelled.back() - 1].upper, 2));
  }
  // The first sample is labelled besides the multiples of three, which makes 18 labels: 1, 3, 6
  // and so on to 51.
  std::vector<int> expected = {1};
  for (int position = 3; position <= 51; position += 3) expected.push_back(position);
  EXPECT_EQ(labelled, expected);
}

TEST_F(XBarChartTest, TheCombinedPageSetsTheCentresValueUnderItsCaption) {
  AddSamples(job, 5);
  ChartEngineState engine = ChartFormEngine(job, "COMB");
  // The centre is the midpoint of the limits: (12.5 + 8) / 2 = 10.25.
  engine.limits.UCLXBar = 12.5;
  engine.limits.LCLXBar = 8;
  records = ReadChartSamples(job.key(), ChartCode::kXBarR, std::nullopt);
  Draw(engine, "frmChart");
  const std::vector<TextCall> texts = canvas.Of<TextCall>();
  const auto caption = std::ranges::find(texts, QString("CL"), &TextCall::text);
  // The last of the texts "10.25": the first labels the scale.
  const auto value =
      std::ranges::find(texts | std::views::reverse, QString("10.25"), &TextCall::text);
  ASSERT_NE(caption, texts.end());
  ASSERT_NE(value, texts.rend());
  // Right-aligned a little right of the caption's start, and below it, short of the panels.
  EXPECT_EQ(value->font.horizontal, HorizontalAlign::kRight);
  EXPECT_NEAR(value->at.x(), caption->at.x() * 1.04, 1e-6);
  EXPECT_GT(value->at.y(), caption->at.y());
  // Caption and value are separate texts on this page, so the one-line form must not appear as
  // well.
  EXPECT_EQ(std::ranges::count_if(
                texts, [](const TextCall& text) { return text.text.startsWith(u"CL - "); }),
            0);
}

TEST_F(XBarChartTest, PointsAreRedInATrendBlueOnceCorrectedAndTickedForARemark) {
  job.Sample({9, 10, 11}).Sample({10, 11, 12}).Sample({11, 12, 13});
  // Samples 1 and 2 are both in the run, but the action belongs to sample 2. Its blue must win
  // over the red, and sample 3, in neither list, stays black.
  RaiseTrend(job, 2, 4, "1,2,", "Reset the tool");
  ChartEngineState engine = OnlineEngine(job);
  Draw(engine);
  const std::vector<CircleCall> markers = canvas.Of<CircleCall>();
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0].colour, colours::kRed);
  EXPECT_EQ(markers[0].brush.colour, colours::kRed);
  EXPECT_EQ(markers[1].colour, colours::kBlue);
  EXPECT_EQ(markers[1].brush.colour, colours::kBlue);
  // An aspect other than 1 draws an ellipse, so the corrected sample differs in shape as well as
  // in colour.
  EXPECT_GT(markers[1].aspect, 1);
  EXPECT_EQ(markers[2].colour, colours::kBlack);
  // The corrected sample's tick: black, through its centre, 166.67 twips each way.
  const QPointF centre = markers[1].centre;
  const std::vector<LineCall> lines = canvas.Of<LineCall>();
  // A line between two samples has a different x at either end, so asking for the centre's x at
  // both ends finds a vertical line through the marker.
  const auto tick = std::ranges::find_if(lines, [&](const LineCall& line) {
    return line.from.x() == centre.x() && line.to.x() == centre.x();
  });
  ASSERT_NE(tick, lines.end());
  EXPECT_EQ(tick->colour, colours::kBlack);
  EXPECT_NEAR(tick->from.y(), centre.y() - 500.0 / 3, 1e-9);
  EXPECT_NEAR(tick->to.y(), centre.y() + 500.0 / 3, 1e-9);
}

TEST_F(XBarChartTest, ASegmentTurnsRedWhereItLeavesTheLimitsAndTheOutlierSitsAtTheEdge) {
  // The means are 10 and 20, the second far above the upper limit of 13.
  job.Sample({9, 10, 11}).Sample({19, 20, 21});
  ChartEngineState engine = OnlineEngine(job);
  Draw(engine);
  const double ucl_y = engine.upper_scale.UCLxScreenPosition();
  const std::vector<CircleCall> markers = canvas.Of<CircleCall>();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[1].colour, colours::kRed);
  // Half a zone step above the UCL line: 13 + 6 / 12.
  EXPECT_NEAR(markers[1].centre.y(), engine.upper_scale.ScreenY(13.5), 1e-9);
  std::vector<Colour> segment;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    // Keeps the lines that lie wholly between the two markers, in drawing order, so the black part
    // inside the limits comes before the red one.
    if (line.from.x() >= markers[0].centre.x() && line.to.x() <= markers[1].centre.x()) {
      segment.push_back(line.colour);
    }
  }
  EXPECT_THAT(segment, ElementsAre(colours::kBlack, colours::kRed));
  // The box of the hover record is centred on the marker, while its label shows the true mean.
  const HoverPoint& outlier = (*engine.upper_hover.Slot(0))[1];
  EXPECT_DOUBLE_EQ(outlier.box.top + 100, markers[1].centre.y());
  EXPECT_TRUE(outlier.label.startsWith("20\r\n    Date : 02-Mar-2026"));
  // A smaller y is higher on the page.
  EXPECT_LT(markers[1].centre.y(), ucl_y);
}

TEST_F(XBarChartTest, AnAngleAlsoReadsInDegreesMinutesAndSeconds) {
  // The first mean is 37.5 / 3 = 12.5, which reads as 12 degrees and 30 minutes; the second is a
  // whole 11.
  job.Sample({12, 12.5, 13}).Sample({10, 11, 12});
  ChartEngineState engine = OnlineEngine(job);
  engine.layout.UOM = "ANG";
  Draw(engine);
  // The unit alone does not bring the degrees; the global flag has to be on too.
  EXPECT_TRUE((*engine.upper_hover.Slot(0))[0].label.startsWith("12.5\r\n"));
  Globals().AngleUnitFlag = true;
  Draw(engine);
  // The first point's degrees stand one blank further off.
  EXPECT_TRUE((*engine.upper_hover.Slot(0))[0].label.startsWith("12.5  ->  12\u00B0 30' 0\"\r\n"));
  EXPECT_TRUE((*engine.upper_hover.Slot(0))[1].label.startsWith("11  -> 11\u00B0 0' 0\"\r\n"));
}

TEST_F(XBarChartTest, APrintedChartDrawsItsPointsWithAHeavierPen) {
  AddSamples(job, 5);
  ChartEngineState engine = ChartFormEngine(job);
  engine.layout.Chkprint = true;
  engine.layout.CanvasZoom = 1.5;
  records = ReadChartSamples(job.key(), ChartCode::kXBarR, std::nullopt);
  Draw(engine, "frmChart");
  const std::vector<CircleCall> markers = canvas.Of<CircleCall>();
  ASSERT_EQ(markers.size(), 5u);
  for (const CircleCall& marker : markers) EXPECT_EQ(marker.pen.width, 3);
  // The canvas's own width must be back at 1, or later drawing would inherit the heavy pen.
  EXPECT_EQ(canvas.DrawWidth(), 1);
}

// Sets up its own sandbox instead of using the fixture, whose member would add a live job. The
// database is opened before the job fixture is built, since that writes to it.
TEST(XBarHistoryTest, AnArchivedJobIsColouredFromTheArchivedCorrectiveActions) {
  Sandbox station;
  station.OpenDatabase();
  JobFixture archived({1, "P", true});
  archived.Sample({9, 10, 11}).Sample({10, 11, 12});
  RaiseTrend(archived, 2, 5, "1,2,");
  ChartEngineState engine = OnlineEngine(archived);
  // The engine is told apart from the job key that the job is archived; the colours are then
  // looked up among the archived rows.
  engine.modes.HistoryGlobalJobs = true;
  RecordingCanvas canvas(19200, 9000);
  ChartRecords records;
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmMeasurement");
  const std::vector<CircleCall> markers = canvas.Of<CircleCall>();
  ASSERT_EQ(markers.size(), 2u);
  // Both samples are in the run and no action was entered, so neither turns blue.
  EXPECT_EQ(markers[0].colour, colours::kRed);
  EXPECT_EQ(markers[1].colour, colours::kRed);
}

}  // namespace
}  // namespace spc
