/*
 * Checks what a chart's engine state holds after SetChartObjectProperties has filled it from a
 * parameter record, a chart context and the settings. Each test adjusts the fixture's inputs,
 * calls HandOver with a chart code and reads the result through State(). The engine lives as long
 * as one test, so a second HandOver in that test works on what the first one left behind, and some
 * expectations depend on this.
 */
#include "control/chart_handover.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "platform/user_settings.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// A parameter whose every chart has limits of its own.
ParameterRecord Limited() {
  // The control limits run from 1 to 14 without a repeat, so a limit taken from the wrong chart
  // shows up as a wrong number.
  return {.PartParaCode = "P",
          .LSLValue = 6,
          .USLValue = 16,
          .LCLXBar = 1,
          .UCLXBar = 2,
          .LCLr = 3,
          .UCLr = 4,
          .LCLs = 5,
          .UCLs = 6,
          .LCLxS = 7,
          .UCLxS = 8,
          .UCLmr = 10,
          .LCLmr = 9,
          .UCLx = 12,
          .LCLx = 11,
          .UCLMedian = 14,
          .LCLMedian = 13,
          .SumXBar = 30,
          .SumSampleRange = 6,
          .SampleFigures = {3, 3, 3}};
}

class ChartHandOverTest : public DatabaseTest {
 protected:
  // The code goes into the context before the call, since the choice of limits depends on it. The
  // 3 comes back as PrecisionChart and the 4 as ChartIndex.
  void HandOver(ChartCode code) {
    context.CurrentChart = code;
    SetChartObjectProperties(engine, {context, parameter, histogram, paging, settings, 3}, 4, 0);
  }
  ChartEngineState& State() { return StateInHand(engine); }

  clsGeneralWeb engine;
  ParameterRecord parameter = Limited();
  ChartContext context{.JobSerialNo = 1, .PartParaCode = "P", .SampleCount = 3};
  HistogramStatistics histogram;
  PagingPosition paging;
  ChartSettings settings;
};

TEST_F(ChartHandOverTest, AnUnusableFillStyleSettingGivesSolidBands) {
  EXPECT_EQ(GraphFillStyleSetting(), 0);
  // Text that is no number falls back to 0, as do 70000 and -40000, which both lie outside the
  // range of a signed 16-bit integer. Blanks around a number do no harm.
  const std::vector<std::pair<const char*, int>> cases = {
      {"abc", 0}, {"70000", 0}, {"-40000", 0}, {"1", 1}, {" 1 ", 1}};
  for (const auto& [text, style] : cases) {
    SaveSetting("GraphFillStyle", text);
    EXPECT_EQ(GraphFillStyleSetting(), style) << text;
  }
}

TEST_F(ChartHandOverTest, EachControlChartTakesItsOwnLimits) {
  struct Case {
    ChartCode code;
    double upper, lower, dispersion_upper;
  };
  const std::vector<Case> cases = {{ChartCode::kXmr, 12, 11, 10},
                                   {ChartCode::kXBarR, 2, 1, 4},
                                   {ChartCode::kXBarS, 8, 7, 6},
                                   {ChartCode::kMedian, 14, 13, 4}};
  for (const Case& c : cases) {
    HandOver(c.code);
    EXPECT_EQ(State().limits.UCLXBar, c.upper) << TextOf(c.code).toStdString();
    EXPECT_EQ(State().limits.LCLXBar, c.lower) << TextOf(c.code).toStdString();
    // UCLs carries the upper dispersion limit as text whichever chart is current: 10 from UCLmr
    // for XMR, 4 from UCLr for the median chart.
    EXPECT_EQ(State().limits.UCLs, QString::number(c.dispersion_upper));
    // Homogenising from the chart recalculates on the X-bar/R chart alone.
    const bool xbar_r = c.code == ChartCode::kXBarR;
    EXPECT_EQ(State().modes.VisualHomo, xbar_r);
    EXPECT_EQ(State().modes.RecalculateHomo, xbar_r);
  }
  // A code without limits of its own keeps the previous chart's.
  HandOver(ChartCode::kPct);
  // 14 is the median chart's upper limit, left by the last pass of the loop, so the order of the
  // cases matters here.
  EXPECT_EQ(State().limits.UCLXBar, 14);
  EXPECT_EQ(State().layout.CurrentChart, "PCT");
  EXPECT_EQ(State().layout.ChartIndex, 4);
  EXPECT_EQ(State().limits.PrecisionChart, 3);
}

TEST_F(ChartHandOverTest, AnArchivedJobsPointsAreColouredFromTheHistory) {
  settings.HistoryJob = true;
  HandOver(ChartCode::kXBarR);
  EXPECT_TRUE(State().modes.HistoryChart);
  EXPECT_TRUE(State().modes.HistoryGlobalJobs);
  EXPECT_FALSE(State().modes.HistoryForm);
  // The centre lines are the sums over the sample count: 6 / 3 = 2 for the range and 30 / 3 = 10
  // for the mean.
  EXPECT_EQ(State().limits.RBar, "2");
  EXPECT_EQ(State().limits.Mean, 10);
}

TEST_F(ChartHandOverTest, NoSampleYetGivesCentreLinesOfZero) {
  // The sums stay at 30 and 6, so the zeros come from the count alone and not from empty sums.
  context.SampleCount = 0;
  HandOver(ChartCode::kXBarR);
  EXPECT_EQ(State().limits.RBar, "0");
  EXPECT_EQ(State().limits.Mean, 0);
}

TEST_F(ChartHandOverTest, ALowerOnlyPreControlChartTakesTheBestSampleAsItsUpperLimit) {
  JobFixture job;
  job.Parameter({{"BestSample", 12.5}});
  context.OneSidedInd = "L";
  HandOver(ChartCode::kPreControl);
  EXPECT_EQ(State().limits.USLChart, 12.5);
  EXPECT_EQ(State().limits.LSLChart, 6);

  // Back to two-sided, the upper limit is USLValue again. The 16 also replaces the 12.5, which
  // lets the failing call below show that it changed nothing.
  context.OneSidedInd = "B";
  HandOver(ChartCode::kPreControl);
  EXPECT_EQ(State().limits.USLChart, 16);

  // Without its job parameter the limits stay as they were.
  context.PartParaCode = "MISSING";
  context.OneSidedInd = "L";
  EXPECT_THROW(HandOver(ChartCode::kPreControl), Error);
  EXPECT_EQ(State().limits.USLChart, 16);
}

TEST_F(ChartHandOverTest, TheHistogramTakesItsStatisticsAndNoBands) {
  // 10.5 and 0.25 are exact in binary floating point, so their texts can be compared without
  // rounding.
  histogram.XMax = 10.5F;
  histogram.ClassWidth = 0.25F;
  histogram.NoOfClasses = 7;
  histogram.ArrCntOfClsInterval = {1, 2, 0, 0, 0, 0, 0, 0};
  // A colour set beforehand shows that the histogram clears the bands rather than leaving them
  // alone.
  State().bands.FirstColor = 255;
  HandOver(ChartCode::kHistogram);
  EXPECT_EQ(State().histogram.XMax, "10.5");
  EXPECT_EQ(State().histogram.ClassWidth, "0.25");
  EXPECT_EQ(State().histogram.NoOfClasses, 7);
  EXPECT_EQ(State().histogram.ArrCntOfClsInterval, histogram.ArrCntOfClsInterval);
  EXPECT_EQ(State().bands.FirstColor, 0u);
  EXPECT_EQ(State().layout.PixelRatioX, "15");
}

}  // namespace
}  // namespace spc
