/*
 * Checks the averages, deviations, control limits and capability indices that are worked out for a
 * fetched parameter. The functions under test read a ChartFetch and put their results in its
 * `statistics`, so a test prepares one with FetchOf and calls them in order: GetSampleNo comes
 * before the averages, which need the sample counts. The first two suites read samples from the
 * sandbox database, while FetchLimitsTest sets the statistics by hand and needs no database.
 */
#include "charttables/window_statistics.h"

#include "platform/error.h"
#include "statistics/control_limits.h"
#include "shared/global_settings.h"
#include "charttables/fetch_limits.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

ChartFetch FetchOf(std::optional<TimeWindow> window = std::nullopt) {
  ChartFetch fetch;
  fetch.parameter.JobSerialNo = 1;
  fetch.parameter.PartParaCode = "P";
  fetch.parameter.Precision = 3;
  fetch.parameter.RepetativeReCalc = "N";
  fetch.source = {false, window};
  // These are the usual control chart factors for samples of three, the size that the fixture
  // below stores. A test with another sample size has to replace those it depends on.
  fetch.statistics.constants = {
      .a2 = 1.023, .d3 = 0, .d4 = 2.574, .d2 = 1.693, .b3 = 0, .b4 = 2.568, .e2 = 2.66};
  return fetch;
}

class WindowStatisticsTest : public DatabaseTest {
 protected:
  // The first three samples have means 10, 11, 12 and ranges 1, 2, 3. The homogenised fourth lies
  // far off on purpose: counted in, it would move the overall mean from 11 to 20.75 and the mean
  // range from 2 to 1.5.
  WindowStatisticsTest() {
    fixture.Sample({9.5, 10, 10.5}).Sample({10, 11, 12}).Sample({10.5, 12, 13.5});
    fixture.Sample({50, 50, 50}).Homogenise(4);
  }
  JobFixture fixture;
};

TEST_F(WindowStatisticsTest, AveragesLeaveHomogenisedSamplesOut) {
  ChartFetch fetch = FetchOf();
  GetSampleNo(fetch);
  // The sample count includes the homogenised one, which is also counted by itself; the averages
  // divide by the difference, 4 - 1 = 3.
  EXPECT_EQ(fetch.statistics.NoOfSamples, 4);
  EXPECT_EQ(fetch.statistics.NoOfHomogenizedSamples, 1);
  CalAverages(fetch);
  EXPECT_DOUBLE_EQ(fetch.statistics.XDoubleBar, 11);
  EXPECT_DOUBLE_EQ(fetch.statistics.RBarValue, 2);
  CalculateStddeviation(fetch);
  // The nine readings of samples 1 to 3: mean 11, squares 2.25+1+.25+1+0+1+.25+1+6.25 = 13.
  EXPECT_DOUBLE_EQ(fetch.statistics.OverallStdDev, std::sqrt(13.0 / 8));
}

TEST_F(WindowStatisticsTest, RangeLimitsFollowTheRecalculationRuleAndAPeriodOfZeroHasNoMultiple) {
  struct Case {
    const char* recalculation;
    int period;
    bool homogenised;
    double ucl_r;
  };
  // The limit is d4 times the mean range, 2.574 * 2 = 5.148, or 0 where none is calculated. With
  // "Y" the counted samples must be a multiple of the period: 3 is one of 3 but not of 2, though
  // all 4 samples would be. A period of 0 has no multiples and must not be divided by. A
  // homogenisation just done brings the limits whatever the rule says.
  const Case cases[] = {
      {"Y", 3, false, 5.148}, {"Y", 2, false, 0},  {"Y", 0, false, 0},
      {"Y", 0, true, 5.148},  {"N", 25, false, 0}, {"N", 25, true, 5.148},
  };
  for (const Case& c : cases) {
    ChartFetch fetch = FetchOf();
    fetch.parameter.RepetativeReCalc = c.recalculation;
    fetch.parameter.RecalcLimitAfterSamples = c.period;
    fetch.HomogenizationDone = c.homogenised;
    GetSampleNo(fetch);
    CalAverages(fetch);
    EXPECT_DOUBLE_EQ(fetch.statistics.UCLr, c.ucl_r) << c.recalculation << c.period;
    // The S limits come every time: S-bar of 0.5, 1 and 1.5 is 1.
    EXPECT_DOUBLE_EQ(fetch.statistics.UCLs, 2.568) << c.recalculation << c.period;
  }
}

// One set over the whole job and in a window: a reading marked itself counts nowhere, nor one of
// a homogenised sample.
TEST_F(WindowStatisticsTest, AReadingMarkedItselfCountsInNoWindow) {
  Execute(Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 1"));
  // A null mark means unmarked, so sample 2 still counts. In SQL a bare comparison with 'Y' is
  // neither true nor false for null and would drop these readings.
  Execute(Sql("update JobReading set HomogenizationInd = null where SampleNo = 2"));
  ChartFetch whole = FetchOf();
  CalculateStddeviation(whole);
  ChartFetch windowed =
      FetchOf(TimeWindow{QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(0, 0), QTime(23, 59, 59)});
  CalculateStddeviation(windowed);
  // Samples 2 and 3: 10, 11, 12, 10.5, 12, 13.5, mean 11.5, squares 2.25+.25+.25+1+.25+4 = 8.
  EXPECT_DOUBLE_EQ(whole.statistics.OverallStdDev, std::sqrt(8.0 / 5));
  EXPECT_DOUBLE_EQ(windowed.statistics.OverallStdDev, std::sqrt(8.0 / 5));
}

// Samples 3 and 4 lie in the window; the homogenised fourth counts none of its readings.
TEST_F(WindowStatisticsTest, TheReadingCountIsAlwaysWindowedAndCountsTheReadingsThatCount) {
  // The global data source names the archive, yet the live readings are counted: the flag in the
  // key chooses the tables. With that flag set the count is 0, because the fixture stored its job
  // in the live ones.
  Globals().ChartDataSource = "HISTR";
  const TimeWindow samples_3_and_4{QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 2), QTime(8, 3)};
  EXPECT_EQ(GetReadingCountCpCpkPpPpk(samples_3_and_4, {1, "P"}), 3);
  EXPECT_EQ(GetReadingCountCpCpkPpPpk(samples_3_and_4, {1, "P", true}), 0);
  // An empty window gives 0, not the count of the whole job.
  EXPECT_EQ(GetReadingCountCpCpkPpPpk({}, {1, "P"}), 0);
}

using FullInspectionTest = DatabaseTest;

// The suite starts from an empty database, without the samples of WindowStatisticsTest. Four
// readings at a period of 4 meet the recalculation rule.
TEST_F(FullInspectionTest, ReadingsGiveTheIndividualsAndMovingRangeLimits) {
  JobFixture().Parameter({{"SampleSize", 1}}).Readings({10, 12, 11, 15});
  ChartFetch fetch = FetchOf();
  fetch.parameter.FullInspection = true;
  fetch.parameter.RepetativeReCalc = "Y";
  fetch.parameter.RecalcLimitAfterSamples = 4;
  // A moving range spans two readings, so it needs the factor for samples of two.
  fetch.statistics.constants.d4 = 3.267;
  GetSampleNo(fetch);
  CalAveragesFor100PercentInspection(fetch);
  const FetchStatistics& statistics = fetch.statistics;
  EXPECT_DOUBLE_EQ(statistics.XDoubleBar, 12);
  EXPECT_DOUBLE_EQ(statistics.RBarValue, 1.75);  // (0 + 2 + 1 + 4) / 4
  // Results are rounded to three decimals. The squares 4 + 0 + 1 + 9 = 14 over 3 give a root of
  // 2.1602; the limits are 12 ± 2.66 * 1.75, and 3.267 * 1.75 = 5.71725 becomes 5.717.
  EXPECT_DOUBLE_EQ(statistics.OverallStdDev, 2.16);
  EXPECT_DOUBLE_EQ(statistics.UCLXBarValue, 16.655);
  EXPECT_DOUBLE_EQ(statistics.LCLXBarValue, 7.345);
  EXPECT_DOUBLE_EQ(statistics.UCLr, 5.717);
  // With a period of 0 the averages come, and the limits stay.
  ChartFetch unperiodic = FetchOf();
  unperiodic.parameter.FullInspection = true;
  unperiodic.parameter.RepetativeReCalc = "Y";
  GetSampleNo(unperiodic);
  CalAveragesFor100PercentInspection(unperiodic);
  EXPECT_DOUBLE_EQ(unperiodic.statistics.XDoubleBar, 12);
  EXPECT_EQ(unperiodic.statistics.UCLXBarValue, 0);
}

TEST(FetchLimitsTest, BeforeTheFirstRecalculationTheInitialLimitsStand) {
  struct Case {
    const char* calculate;
    const char* check;
    LimitPair xbar;
    double ucl_r;
  };
  // The tolerance is 10.5 - 9.5 = 1. "C" with "C" takes three quarters of it, 10 ± 0.375 with a
  // range limit of 0.75; "C" with "S" takes the specification limits and the full 1. "S" takes the
  // initial limits of the parameter.
  const Case cases[] = {
      {"C", "C", {10.375, 9.625}, 0.75},
      {"C", "S", {10.5, 9.5}, 1},
      {"S", "", {10.2, 9.8}, 0.4},
      {"X", "C", {12, 8}, 2},  // The stored limits.
  };
  for (const Case& c : cases) {
    ChartFetch fetch = FetchOf();
    fetch.parameter.USLValue = 10.5;
    fetch.parameter.LSLvalue = 9.5;
    fetch.parameter.NominalValue = 10;
    fetch.parameter.RecalcLimitAfterSamples = 25;
    fetch.parameter.CLCalculateSpecifyInd = c.calculate;
    fetch.parameter.CheckSpecLmtInd = c.check;
    fetch.parameter.UCLInitXbar = 10.2;
    fetch.parameter.LCLInitXbar = 9.8;
    fetch.parameter.UCLRInitValue = 0.4;
    fetch.statistics.UCLXBarValue = 12;
    fetch.statistics.LCLXBarValue = 8;
    fetch.statistics.UCLr = 2;
    // Three samples are fewer than the period of 25, so no recalculation has taken place yet.
    fetch.statistics.NoOfSamples = 3;
    ControlLimitsForXbarR(fetch);
    EXPECT_EQ((LimitPair{fetch.statistics.UCLXBarValue, fetch.statistics.LCLXBarValue}), c.xbar)
        << c.calculate << c.check;
    EXPECT_DOUBLE_EQ(fetch.statistics.UCLr, c.ucl_r) << c.calculate << c.check;
  }
}

TEST(FetchLimitsTest, IndicesTakeTheSidesTheMethodAndTheMediansCentre) {
  struct Case {
    Sides sides;
    const char* chart;
    double cp;
    double cpk;
  };
  // Sigma 1 by R-bar / d2; specification 4 to 16; X-double-bar 11, median 9.
  const Case cases[] = {
      {Sides::kBoth, "XBarR", 2, 1.667},      {Sides::kLowerOnly, "XBarR", 0, 2.333},
      {Sides::kUpperOnly, "XBarR", 0, 1.667}, {Sides::kBoth, "MEDIAN", 2, 1.667},
      {Sides::kBoth, "Median", 2, 1.667},     {Sides::kUpperOnly, "median", 0, 2.333},
  };
  for (const Case& c : cases) {
    ChartFetch fetch = FetchOf();
    fetch.ChartCode = c.chart;
    fetch.MedianCentre = 9;
    fetch.parameter.USLValue = 16;
    fetch.parameter.LSLvalue = 4;
    fetch.parameter.OneSideInd = c.sides;
    fetch.statistics.NoOfSamples = 3;
    fetch.statistics.XDoubleBar = 11;
    fetch.statistics.RBarValue = 1.693;
    fetch.statistics.CalculationMethod = "RBARBYD2";
    CalculateCpkValue(fetch);
    EXPECT_DOUBLE_EQ(fetch.statistics.CpValue, c.cp) << c.chart;
    EXPECT_DOUBLE_EQ(fetch.statistics.CpkValue, c.cpk) << c.chart;
  }
  ChartFetch no_constants = FetchOf();
  no_constants.statistics.NoOfSamples = 3;
  no_constants.statistics.CalculationMethod = "RBARBYD2";
  no_constants.statistics.constants.d2 = 0;
  CalculateCpkValue(no_constants);
  EXPECT_EQ(no_constants.statistics.CpValue, 0);  // No sigma from the ranges without d2.
  EXPECT_EQ(no_constants.statistics.CpkValue, 0);
}

TEST(FetchLimitsTest, TheLastRecordOfTheParametersCodeComesBack) {
  ChartFetch fetch = FetchOf();
  fetch.statistics.CpValue = 9;
  // No record carries code "P", so the value set beforehand stays.
  SetParaDetails(fetch, {{"Q", 1, 1, 1, 1}});
  EXPECT_EQ(fetch.statistics.CpValue, 9);
  // Two records carry "P"; the later one wins, with 1.5 in place of 1.
  SetParaDetails(fetch, {{"P", 1, 2, 3, 4}, {"Q", 5, 5, 5, 5}, {"P", 1.5, 2.5, 3.5, 4.5}});
  EXPECT_EQ(fetch.statistics.CpValue, 1.5);
  EXPECT_EQ(fetch.statistics.PpkValue, 4.5);
}

}  // namespace
}  // namespace spc
