// What the chart pair draws from input that leaves little to draw.
#include "platform/number_text.h"
#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "chart_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// `DrawPair` hands the same `records` to both charts. With the X-bar and range chart used here the
// drawing replaces their content with the job's stored samples, so a test can put old rows in
// beforehand and look at what is left afterwards.
class ChartBadInputTest : public DatabaseTest {
 protected:
  void DrawPair(ChartEngineState& engine, ChartCanvas& on) {
    DrawXBarChartForOnOffLine(engine, on, records, "frmMeasurement");
    DrawBarRSMRChartForOnOffLine(engine, on, records, "frmMeasurement");
  }

  JobFixture job;
  RecordingCanvas canvas{19200, 9000};
  ChartRecords records;
};

TEST_F(ChartBadInputTest, WithoutSamplesOnlyTheFrameIsDrawnAndNoOldPointCanBeClicked) {
  ChartEngineState engine = OnlineEngine(job);
  // The job has no stored samples, so everything a chart could still show is old: a hover record
  // of sample 7 at point 1 of each chart, and two rows in `records`. The drawing has to clear all
  // three.
  engine.upper_hover.Reset(0, 3)[1] = {HoverBox::Around(500, 500), "10", 7};
  engine.lower_hover.Reset(0, 3)[1] = {HoverBox::Around(500, 500), "2", 7};
  records = {{.SampleNo = 1, .upper = 10, .lower = 2}, {.SampleNo = 2, .upper = 11, .lower = 3}};
  DrawPair(engine, canvas);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(engine.limits.NoOfReadings, 0);
  EXPECT_THAT(engine.upper_hover.Slot(0)->written(), IsEmpty());
  EXPECT_THAT(engine.lower_hover.Slot(0)->written(), IsEmpty());
  EXPECT_THAT(canvas.Of<CircleCall>(), IsEmpty());
  EXPECT_THAT(canvas.Texts(), Contains("UCLx"));
  EXPECT_THAT(canvas.Texts(), Not(Contains("AVERAGE CHART ")));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(ChartBadInputTest, AFailedSampleQueryIsReportedAndPlotsNothingOld) {
  records = {{.SampleNo = 1, .upper = 10, .lower = 2}, {.SampleNo = 2, .upper = 11, .lower = 3}};
  // The table goes only after the fixture has set up its job, so the drawing's own query is the
  // first to miss it.
  Execute(Sql("drop table JobSample"));
  ChartEngineState engine = OnlineEngine(job);
  DrawPair(engine, canvas);
  // One message for the pair: the lower chart does not report the failure a second time.
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_TRUE(records.empty());
  EXPECT_THAT(canvas.Of<CircleCall>(), IsEmpty());
}

TEST_F(ChartBadInputTest, EqualCrossedAndMissingValuesDrawWhatCanBeDrawn) {
  AddSamples(job, 6);
  Execute(Sql("update JobSample set XBar = null, SampleRange = null where SampleNo = 3"));
  struct Limits {
    double ucl, lcl;
  };
  // In turn a band without width, a band whose upper limit lies below its lower one, and a normal
  // band.
  for (const Limits limits : {Limits{10, 10}, Limits{7, 13}, Limits{13, 7}}) {
    // A new engine for each band, so that no hover record of the last one can pass for a new one.
    ChartEngineState engine = OnlineEngine(job);
    engine.limits.UCLXBar = limits.ucl;
    engine.limits.LCLXBar = limits.lcl;
    engine.limits.UCLs = GeneralText(limits.ucl);
    engine.limits.LCLs = GeneralText(limits.lcl);
    canvas.Forget();
    DrawPair(engine, canvas);
    // Five samples with values on each chart; the sample without one keeps its slot empty.
    EXPECT_EQ(canvas.Of<CircleCall>().size(), 10u);
    // A slot's index is the sample number less one. Sample 3 has null values and leaves index 2 at
    // number 0, while sample 4 stays at index 3 and does not close the gap.
    EXPECT_EQ((*engine.upper_hover.Slot(0))[2].sample_no, 0);
    EXPECT_EQ((*engine.upper_hover.Slot(0))[3].sample_no, 4);
    // A scale divided by the width of the band 10 to 10 would give infinite or undefined heights.
    for (const LineCall& line : canvas.Of<LineCall>()) {
      EXPECT_TRUE(std::isfinite(line.from.y()) && std::isfinite(line.to.y()));
    }
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(ChartBadInputTest, ACanvasWithoutAreaDrawsWithoutFailing) {
  AddSamples(job, 20);
  ChartEngineState engine = OnlineEngine(job);
  RecordingCanvas empty(0, 0);
  DrawPair(engine, empty);
  // The samples are read although nothing can be plotted, and all 20 are kept although the window
  // has 14 points.
  EXPECT_EQ(records.size(), 20u);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(ChartBadInputTest, ADrawingSendsAsManyStatementsForFiftyPointsAsForTwo) {
  const auto count = [&](int samples) {
    JobFixture other({samples, "P"});
    AddSamples(other, samples);
    ChartEngineState engine = OnlineEngine(other);
    engine.window.NoofChartPoints = samples;
    // Cleared after the set-up, whose inserts grow with the number of samples and would hide what
    // the drawing itself sends.
    statements.clear();
    DrawPair(engine, canvas);
    return statements.size();
  };
  const std::size_t few = count(2);
  // Without this check two empty recordings would count as equal.
  EXPECT_GT(few, 0u);
  EXPECT_EQ(count(50), few);
}

}  // namespace
}  // namespace spc
