/*
 * Draws the upper and lower chart as a pair and checks mainly the lower one: its hover records,
 * titles and the colour and height of its marks. The samples come either from the job's tables,
 * which the X-bar and range chart reads into `records`, or from rows that a test puts into
 * `records` itself, as for the median chart.
 */
#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "chart_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class DispersionChartTest : public DatabaseTest {
 protected:
  // The upper chart goes first, so its circles come first in the recording and the lower chart's
  // follow; the tests index the marks by that order.
  void DrawPair(ChartEngineState& engine, const char* form = "frmMeasurement") {
    DrawXBarChartForOnOffLine(engine, canvas, records, form);
    DrawBarRSMRChartForOnOffLine(engine, canvas, records, form);
  }

  JobFixture job;
  RecordingCanvas canvas{19200, 9000};
  ChartRecords records;
};

// Sixteen samples on different days; the third has the range 12.5.
void SixteenDays(JobFixture& job) {
  for (int day = 0; day < 16; ++day) {
    job.At({QDate(2024, 3, 3 + day), QTime(14, 5, 9)});
    // The third sample, of 5 March, spans 16.5 - 4 = 12.5; the others have range 2.
    job.Sample(day == 2 ? std::vector<double>{4, 10, 16.5} : std::vector<double>{9, 10, 11});
  }
}

TEST_F(DispersionChartTest, EachPointOfTheWindowReadsItsOwnValueDateAndTime) {
  SixteenDays(job);
  ChartEngineState engine = OnlineEngine(job);
  // Well above 12.5, which would break the engine's usual limit of 6.
  engine.limits.UCLs = "20";
  DrawPair(engine);
  const HoverSlot& slot = *engine.lower_hover.Slot(0);
  // The window shows the last 14 of 16 samples, 3 to 16. Slots are numbered from the first sample,
  // so index 1 stays empty and index 2 is the first point.
  EXPECT_EQ(slot[1].label, "");
  EXPECT_EQ(slot[2].label, "12.5\r\n    Date : 05-Mar-2024\r\n    Time : 02:05:09 PM");
  EXPECT_EQ(slot[2].sample_no, 3);
  EXPECT_EQ(slot[3].sample_no, 4);
  const CircleCall mark = canvas.Of<CircleCall>()[14];  // After the upper chart's 14.
  EXPECT_EQ(slot[2].box.left, mark.centre.x() - 100);
  EXPECT_EQ(slot[2].box.right, mark.centre.x() + 100);
  EXPECT_EQ(slot[2].box.top, mark.centre.y() - 100);
  EXPECT_EQ(slot[2].box.bottom, mark.centre.y() + 100);
}

TEST_F(DispersionChartTest, TheMedianChartsRangesReadTheirValueAlone) {
  for (int i = 1; i <= 16; ++i) {
    records.push_back({.SampleNo = i,
                       .upper = 10,
                       .lower = i == 3 ? 12.5 : 2,
                       .date = QDate(2024, 3, 3),
                       .time = QTime(14, 5, 9)});
  }
  ChartEngineState engine = OnlineEngine(job, "MEDN");
  engine.limits.UCLs = "20";
  DrawPair(engine);
  EXPECT_EQ((*engine.lower_hover.Slot(0))[2].label, "12.5");
  // Three line breaks show that the upper chart's label still carries more than its value.
  EXPECT_EQ(engine.upper_hover.Slot(0)->at(2).label.count("\r\n"), 3);
}

TEST_F(DispersionChartTest, TheChartFormsLastTenPointsHaveHoverRecordsButNoTitles) {
  for (int i = 1; i <= 25; ++i) {
    records.push_back({.SampleNo = i, .upper = 10, .lower = 1 + i % 4, .date = QDate(2024, 3, i)});
  }
  ChartEngineState engine = ChartFormEngine(job);
  engine.window.DisplayFilter = "L";
  engine.window.FilterCount = 10;
  DrawPair(engine, "frmChart");
  const HoverSlot& slot = *engine.lower_hover.Slot(0);
  for (std::size_t i = 0; i < slot.size(); ++i) {
    // Ten of 25 records are the samples 16 to 25, at the indices 15 to 24; every other slot must
    // stay unused.
    EXPECT_EQ(slot[i].sample_no != 0, i >= 15 && i <= 24) << i;
  }
  const std::vector<QString> texts = canvas.Texts();
  // With the limits 0 and 6, each sixth of the band is 1 wide, which puts the lines at 5 down to 1
  // and the centre at 3.
  EXPECT_THAT(texts, IsSupersetOf({"5.00", "4.00", "3.00", "2.00", "1.00", "CL - 3"}));
  EXPECT_THAT(texts, Not(Contains("RANGE CHART ")));
}

TEST_F(DispersionChartTest, TheMeasurementFormsSecondTabTitlesBothCharts) {
  AddSamples(job, 5);
  ChartEngineState engine = OnlineEngine(job, "XBARS");
  DrawPair(engine);
  EXPECT_THAT(canvas.Texts(), IsSupersetOf({"AVERAGE CHART ", "S CHART", "UCLs", "LCLs"}));
  engine.layout.CurrentTab = 1;
  // Otherwise the title of the first drawing would still be found.
  canvas.Forget();
  DrawPair(engine);
  EXPECT_THAT(canvas.Texts(), Not(Contains("S CHART")));
}

TEST_F(DispersionChartTest, RangesAreTestedAtTheChartsPrecision) {
  records = {{.SampleNo = 1, .upper = 10, .lower = 4.996},
             {.SampleNo = 2, .upper = 10, .lower = 5.01}};
  ChartEngineState engine = OnlineEngine(job, "MEDN");
  engine.limits.UCLs = "5";
  DrawPair(engine);
  const std::vector<CircleCall> marks = canvas.Of<CircleCall>();
  ASSERT_EQ(marks.size(), 4u);
  // At two decimals 4.996 becomes 5.00, which is on the limit and not beyond it; 5.01 is beyond.
  EXPECT_EQ(marks[2].colour, colours::kBlack);
  // On the UCL line, an eighth of a band below the upper chart's band height.
  const double band = std::nearbyint(canvas.Height() * 3.5 / 8);
  // For 9000 twips the band is 3937.5, which goes to the even 3938; with its eighth, 492.25, the
  // line lies at 4430.
  EXPECT_EQ(marks[2].centre.y(), std::nearbyint(band + band / 8));
  EXPECT_EQ(marks[3].colour, colours::kRed);
}

}  // namespace
}  // namespace spc
