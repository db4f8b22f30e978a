/*
 * Hands four samples to the trend analyser, checks the trend it records in CorrectiveAction, and
 * then draws the X-bar chart of the same job. The drawing is not given the analysers, yet has to
 * mark the samples of the raised run in red, so the samples must be analysed before the chart is
 * drawn.
 */
#include "shared/query.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "trends/trend_hand_off.h"
#include "chart_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RaisedTrendColourTest = DatabaseTest;

TEST_F(RaisedTrendColourTest, TheSamplesOfARunThatTheAnalyserRaisedAreDrawnRed) {
  Execute(InsertInto(Sql("Company"), {{"GlobalTrendSetting", "N"}}));
  Execute(InsertInto(Sql("XBarSettings"),
                     {{"StationNo", "STATION1"}, {"TrendsUpMean", "Y"}, {"TrendsRuns", 3}}));
  JobFixture job;
  TrendAnalysers analysers;
  CreateTrendAnalysers(analysers);
  int sample_no = 0;
  // 9, 10 and 11 make the rising run of three that TrendsRuns asks for; 10.5 falls back and stays
  // out of it. All four means lie within the limits 7 and 13, so none would be red for being out
  // of limits.
  for (const double mean : {9.0, 10.0, 11.0, 10.5}) {
    job.Sample({mean - 1, mean, mean + 1});
    CallTrendClass(analysers, 0,
                   {.job = {job.header(), job.key().job, job.key().code},
                    .chart = ChartCode::kXBarR,
                    .SampleNo = ++sample_no,
                    .USL = 16,
                    .Mean = mean,
                    .Range = 2,
                    .UCLx = 13,
                    .LCLx = 7,
                    .UCLr = 6},
                   {});
  }
  ASSERT_THAT(RowsOf(Sql("select SampleNo, Trend, TrendSampleNos from CorrectiveAction")),
              ElementsAre("3|4|1,2,3,"));

  ChartEngineState engine = OnlineEngine(job);
  RecordingCanvas canvas{19200, 9000};
  ChartRecords records;
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmMeasurement");
  std::vector<Colour> colours;
  for (const CircleCall& marker : canvas.Of<CircleCall>()) colours.push_back(marker.colour);
  EXPECT_THAT(colours, ElementsAre(colours::kRed, colours::kRed, colours::kRed, colours::kBlack));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

}  // namespace
}  // namespace spc
