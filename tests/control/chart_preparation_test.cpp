/*
 * Takes stored readings through loading to a finished drawing. Each test writes its data, loads it
 * into the chart and lets the chart draw on two recording canvases; the checks then read the
 * chart's records, the engine's hover tables and the canvas calls. Load comes after the storing,
 * because the chart works on the records read at that moment.
 */
#include "control/chart_preparation.h"

#include <gmock/gmock.h>

#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "support/preparation_fixture.h"
#include "support/recording_canvas.h"

namespace spc {
namespace {

using testing::ElementsAre;

// Keeps the arguments of each rebuild in call order, so back() is the latest layout and an empty
// list proves that the grid was left alone.
class RecordingGrid : public ReadingsGrid {
 public:
  void Rebuild(GridKind kind, const WindowCounts& counts) override {
    layouts.emplace_back(kind, counts.SampleCountInWindow, counts.ReadingCountInWindow);
  }
  std::vector<std::tuple<GridKind, int, int>> layouts;
};

class ChartPreparationTest : public ChartPreparationFixture {
 protected:
  void Load(const QString& code = "P") { chart.TakeJobs(LoadJobData(1, code, false).Jobs); }

  // Throws std::bad_variant_access while the chart holds another kind of records, such as the
  // IndividualRecords of the individuals chart.
  const ChartRecords& Points() const { return std::get<ChartRecords>(chart.Records()); }

  // The sample numbers of the points that a chart of slot 4 wrote, first and last.
  static std::pair<int, int> Plotted(const HoverTable& table) {
    // The points are ordered by key, so the two ends are the first and last one drawn. The slot
    // must hold at least one point.
    const auto& written = table.Slot(4)->written();
    return {written.begin()->second.sample_no, written.rbegin()->second.sample_no};
  }

  RecordingCanvas fourth{19200, 9000};
  RecordingCanvas fifth{19200, 9000};
  ChartCanvases canvases{&fourth, &fifth};
  RecordingGrid grid;
};

TEST_F(ChartPreparationTest, AnXBarRChartShowsTheNewestWindowOfSamplesWithSolidBands) {
  for (int i = 0; i < 30; ++i) job.Sample({10.0 + i % 3, 10.5, 11.0});
  Load();
  ASSERT_EQ(chart.Jobs[0].Parameters[0].CurrentChart, ChartCode::kXBarR);
  EXPECT_EQ(chart.PopulateChartDetail("P", canvases), 1);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  EXPECT_EQ(engine.State().layout.GraphFillStyle, 0);
  // Thirty samples are stored and the window holds twenty, so the first point shown is 30 - 20 + 1
  // = 11.
  EXPECT_EQ(Plotted(engine.State().upper_hover), std::pair(11, 30));
  EXPECT_EQ(Plotted(engine.State().lower_hover), std::pair(11, 30));
  EXPECT_EQ(chart.Context().SampleCount, 30);
  EXPECT_FALSE(fourth.calls().empty());
  EXPECT_TRUE(fifth.calls().empty());
}

TEST_F(ChartPreparationTest, OnlyTheFirstParameterIsExaminedAndItsCodeMustMatchExactly) {
  job.Sample({10, 10.5, 11});
  JobFixture({1, "Q"}).Sample({10, 10.5, 11});
  Load();
  // Q is stored for the job but is not its first parameter, and p differs from P in case alone.
  // Neither draws, and neither counts as an error.
  for (const char* code : {"Q", "p"}) {
    chart.PopulateChartDetail(code, canvases);
    EXPECT_TRUE(fourth.calls().empty()) << code;
  }
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(ChartPreparationTest, AMovingRangeChartIsBuiltFromTheReadingsAndRedrawnOnItsOwnCanvas) {
  job.Parameter({{"SampleSize", 1}, {"CentPercentInspInd", "Y"}}).Readings({10.0, 10.4, 10.1});
  JobFixture second({1, "Q"});
  second.Parameter({{"SampleSize", 1}, {"CentPercentInspInd", "Y"}}).Readings({5.0, 6.0, 7.0, 8.0});
  Load();
  ASSERT_EQ(chart.Jobs[0].Parameters[0].CurrentChart, ChartCode::kXmr);
  chart.PopulateChartDetail("P", canvases);
  ASSERT_EQ(Points().size(), 3u);
  // The range is 10.4 - 10.0 = 0.4, and for the third reading 10.4 - 10.1 = 0.3; binary fractions
  // make both inexact, hence the tolerance.
  EXPECT_NEAR(*Points()[1].lower, 0.4, 1e-12);
  EXPECT_EQ(Plotted(engine.State().upper_hover), std::pair(1, 3));
  // The small histogram beside the chart leaves the chart's own records alone.
  chart.BuildHistogram(true);
  ASSERT_EQ(Points().size(), 3u);
  EXPECT_NEAR(*Points()[2].lower, 0.3, 1e-12);

  // The second parameter of the job draws on the second canvas once the reading road makes it
  // the current one; the grid gets its counts.
  chart.Jobs[0].Parameters.push_back(LoadJobData(1, "Q", false).Jobs[0].Parameters[0]);
  chart.CurrentParameterIndex = 1;
  chart.UpdateOnlineChart(canvases, grid);
  EXPECT_TRUE(fifth.calls().empty());  // The context still names the first parameter.
  chart.PopulateChartDetail("P", canvases);
  fourth.Forget();
  // The context's code and the current index must name the same parameter. In the update above
  // only the index had moved to Q, and the second canvas stayed empty.
  chart.Context().PartParaCode = "Q";
  chart.CurrentParameterIndex = 1;
  chart.UpdateOnlineChart(canvases, grid);
  EXPECT_TRUE(fourth.calls().empty());
  EXPECT_FALSE(fifth.calls().empty());
  EXPECT_EQ(Points().size(), 4u);
  EXPECT_EQ(grid.layouts.back(), std::tuple(GridKind::kReadingsWithMR, 4, 4));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(ChartPreparationTest, TheStatisticsPanelKeepsToTheWindowOnceTheMenuAsksForIt) {
  // Sample size 2 gives three complete samples with means 21, 11 and 13, and leaves the last 13 in
  // an open fourth. All complete samples average 15, the last two 12.
  job.Parameter({{"SampleSize", 2}, {"CpkPpkLastSamples", 2}, {"PrecisionInd", 1}})
      .Readings({20, 22, 10, 12, 12, 14, 13});
  Load();
  chart.BuildHistogram(false);
  EXPECT_DOUBLE_EQ(chart.Histogram().Mean, 15);  // The complete samples.
  EXPECT_EQ(chart.Captions().TotalReadings, "7");
  // The panel's mean is always that of the last samples.
  chart.RefreshStatistics(false);
  EXPECT_DOUBLE_EQ(chart.Histogram().Mean, 12);
  EXPECT_EQ(chart.Captions().Mean, "12.");
  // Sigma is R-bar 2 over d2 1.128 and the histogram's mean 15 lies 0.56 sigma below the upper
  // limit 16: 28.774 % of the parts lie above it.
  EXPECT_EQ(chart.Captions().DPM, "287740");

  chart.ChartFromMenu = true;
  chart.RefreshStatistics(false);
  EXPECT_DOUBLE_EQ(chart.Histogram().Mean, 12);
  // The two samples in the window hold four readings, and the open sample's 13 is the fifth.
  EXPECT_EQ(chart.Captions().TotalReadings, "5");
  EXPECT_EQ(chart.Counts().SampleCountInWindow, 2);
  // The grid's counts never take the window.
  EXPECT_EQ(chart.ParameterCounts().SampleCountInWindow, 3);
  EXPECT_EQ(chart.ParameterCounts().ReadingCountInWindow, 7);
}

TEST_F(ChartPreparationTest, EveryChartCodeOfTheControlIsDrawnAfterItsRecordsAreBuilt) {
  job.Parameter({{"OneSidedInd", "U"}}).Readings({10, 11, 12, 11, 10, 9, 10, 11, 12, 13});
  Load();
  // The pre-control code stands last because the checks after the loop read the records it leaves.
  for (const ChartCode code :
       {ChartCode::kXBarR, ChartCode::kXBarS, ChartCode::kMedian, ChartCode::kXmr,
        ChartCode::kHistogram, ChartCode::kIndividuals, ChartCode::kPreControl}) {
    chart.Jobs[0].Parameters[0].CurrentChart = code;
    fourth.Forget();
    chart.PopulateChartDetail("P", canvases);
    EXPECT_FALSE(fourth.Of<LineCall>().empty()) << TextOf(code).toStdString();
    EXPECT_EQ(engine.State().layout.CurrentChart, TextOf(code));
  }
  EXPECT_EQ(Points().size(), 10u);  // The pre-control chart's readings.
  // Ten readings at three to a sample fill samples 1 to 3 with nine, so the tenth belongs to
  // sample 4.
  EXPECT_EQ(Points()[9].SampleNo1, 4);
  EXPECT_EQ(chart.Histogram().NoOfReadings, 10);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(ChartPreparationTest, AReadingJustStoredRefreshesTheIndividualsChartAlone) {
  job.Parameter({{"SampleSize", 2}}).Readings({10, 11, 12});
  Load();
  ParameterRecord& parameter = chart.Jobs[0].Parameters[0];
  parameter.CurrentChart = ChartCode::kIndividuals;
  ASSERT_EQ(parameter.NextSampleNo, 2);
  // Changes the row after the load, so 12.5 can reach the parameter only if the refresh reads the
  // database again. The last range then becomes 12.5 - 11 = 1.5.
  Execute(Sql("update JobReading set Reading = 12.5 where SampleNo = 2"));
  chart.RefreshReadingsOnly("P", canvases, grid);
  EXPECT_EQ(parameter.Readings.back(), 12.5);
  EXPECT_DOUBLE_EQ(parameter.MovingRanges.back(), 1.5);
  EXPECT_EQ(std::get<IndividualRecords>(chart.Records()).back().value, 12.5);
  // One complete sample, three readings in all. ElementsAre also demands that the grid was rebuilt
  // exactly once.
  EXPECT_THAT(grid.layouts, ElementsAre(std::tuple(GridKind::kReadings, 1, 3)));
  EXPECT_FALSE(fourth.Of<LineCall>().empty());
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(ChartPreparationTest, AJobThatFailedToLoadAddsNoBoxOfItsOwn) {
  // No job has been taken yet at this point; the default JobRecord below covers a job entry
  // without loaded data.
  chart.PopulateChartDetail("P", canvases);
  chart.TakeJobs({JobRecord{}});
  chart.PopulateChartDetail("P", canvases);
  chart.RefreshStatistics(true);
  chart.UpdateOnlineChart(canvases, grid);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  EXPECT_TRUE(fourth.calls().empty());
  EXPECT_TRUE(grid.layouts.empty());
}

}  // namespace
}  // namespace spc
