#include <gmock/gmock.h>

#include "model/job_load.h"
#include "recalculation/engine_job_update.h"
#include "recalculation/homogenisation_recalculation.h"
#include "recalculation/recalculation.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Which recalculation fixes the limits on the first samples.
enum class Road { kHomogenisation, kJobUpdate };

// A homogenised first sample far off the others, then two that count.
class FirstSamplesLimitsTest : public DatabaseTest {
 protected:
  FirstSamplesLimitsTest() {
    job.Sample({20, 30, 40}).Sample({10, 11, 12}).Sample({11, 12, 13});
    job.Homogenise(1);
  }

  ParameterInWork Recalculated(Road road = Road::kHomogenisation) {
    const std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
    const ParameterRecord& parameter = jobs.front().Parameters.front();
    return road == Road::kHomogenisation
               ? RecalculateAfterHomogenisation(jobs.front(), parameter, ChartCode::kXBarR)
               : RecalculateForJobUpdate(jobs.front(), parameter, ChartCode::kXBarR);
  }

  JobFixture job;
};

// 20 samples that count are too few for 25: 75 % of the tolerance about the nominal value.
TEST_F(FirstSamplesLimitsTest, TooFewSamplesThatCountGiveTheStartingLimits) {
  for (int i = 0; i < 18; ++i) job.Sample({10, 11, 12});
  job.Sample({10, 11, 12}).Homogenise(22);
  job.Parameter({{"RecalcLimitAfterSamples", 25},
                 {"RepetativeReCalc", "N"},
                 {"CLCalculateSpecifyInd", "C"},
                 {"CheckSpecLmtInd", "C"},
                 {"LSLValue", 9},
                 {"NominalValue", 10},
                 {"USLValue", 12},
                 {"PrecisionInd", 1}});
  const ParameterInWork work = Recalculated();
  EXPECT_THAT(work.UCLXBar, testing::Optional(testing::DoubleEq(11.5)));
  EXPECT_THAT(work.LCLXBar, testing::Optional(testing::DoubleEq(9.25)));
  EXPECT_THAT(work.UCLr, testing::Optional(testing::DoubleEq(2.25)));
  EXPECT_THAT(work.LCLr, testing::Optional(testing::DoubleEq(0)));
}

// Means 11 and 12, ranges 2 and 2: X-double-bar 11.5, R-bar 2; A2 1.023, D4 2.575, D3 0, on
// either road and by either rule.
TEST_F(FirstSamplesLimitsTest, TheLimitsOnceFixedComeFromTheFirstSamplesThatCount) {
  struct Case {
    Road road;
    const char* repeated;
    double ucl;
    double lcl;
  };
  for (const Case& c :
       {Case{Road::kHomogenisation, "N", 13.546, 9.454},
        Case{Road::kHomogenisation, "Y", 13.546, 9.454}, Case{Road::kJobUpdate, "N", 13.546, 9.454},
        Case{Road::kJobUpdate, "Y", 13.546, 9.454}}) {
    job.Parameter({{"RecalcLimitAfterSamples", 2},
                   {"RepetativeReCalc", c.repeated},
                   {"PrecisionInd", 2},
                   {"LCLXBar", 1},
                   {"UCLXBar", 2}});
    const ParameterInWork work = Recalculated(c.road);
    EXPECT_NEAR(work.UCLXBar.value_or(-1), c.ucl, 1e-9) << c.repeated;
    EXPECT_NEAR(work.LCLXBar.value_or(-1), c.lcl, 1e-9) << c.repeated;
    EXPECT_NEAR(work.UCLr.value_or(-1), 5.15, 1e-9) << c.repeated;
    EXPECT_EQ(work.LCLr, 0) << c.repeated;
  }
}

// Ranges 2, 2 and 1: R-bar 5 / 3 and D4 2.575 give 4.2917; a rounded R-bar of 1.667 gives 4.2925.
TEST_F(FirstSamplesLimitsTest, RBarStaysExactWhereTheXBarLimitsFollowFromIt) {
  job.Sample({10, 10.5, 11});
  job.Parameter({{"RecalcLimitAfterSamples", 3}, {"RepetativeReCalc", "Y"}, {"PrecisionInd", 2}});
  EXPECT_NEAR(Recalculated().UCLr.value_or(-1), 4.292, 1e-9);
}

// Readings 10, 11, 12, 11, 12, 13: the limits are those of their samples, as under sampling; the
// centre line is the readings' mean 11.5 and the mean moving range 5 / 6, unrounded.
TEST_F(FirstSamplesLimitsTest, FullInspectionTakesTheLimitsOfTheSamplesThatCount) {
  job.Parameter({{"RecalcLimitAfterSamples", 2},
                 {"RepetativeReCalc", "Y"},
                 {"CentPercentInspInd", "Y"},
                 {"PrecisionInd", 2},
                 {"LCLXBar", 1},
                 {"UCLXBar", 2}});
  for (const Road road : {Road::kHomogenisation, Road::kJobUpdate}) {
    const ParameterInWork work = Recalculated(road);
    EXPECT_NEAR(work.XDoubleBar, 11.5, 1e-9);
    EXPECT_NEAR(work.RBarOfJob, 5.0 / 6, 1e-9);
    EXPECT_NEAR(work.UCLXBar.value_or(-1), 13.546, 1e-9);
    EXPECT_NEAR(work.LCLXBar.value_or(-1), 9.454, 1e-9);
    EXPECT_NEAR(work.UCLr.value_or(-1), 5.15, 1e-9);
  }
}

// Samples 4 to 14 hold k, k + 1, k + 2 (mean k + 1, range 2), and 9 is homogenised too. Of the
// twelve that count, blocks of 5 end with samples 7, 8, 10, 11 and 12: means 8, 9, 11, 12, 13.
TEST_F(FirstSamplesLimitsTest, TheHostsWindowOptionTakesTheLastCompleteBlockThatCounts) {
  for (int k = 4; k <= 14; ++k) job.Sample({static_cast<double>(k), k + 1.0, k + 2.0});
  job.Homogenise(9);
  Globals().CalCtrlLimit = true;
  job.Parameter({{"RecalcLimitAfterSamples", 5}, {"RepetativeReCalc", "Y"}, {"PrecisionInd", 2}});
  // X-double-bar 10.6, R-bar 2.
  ParameterInWork work = Recalculated(Road::kJobUpdate);
  EXPECT_NEAR(work.UCLXBar.value_or(-1), 12.646, 1e-9);
  EXPECT_NEAR(work.LCLXBar.value_or(-1), 8.554, 1e-9);
  EXPECT_NEAR(work.UCLr.value_or(-1), 5.15, 1e-9);

  // Inspected in full, the same samples.
  job.Parameter({{"CentPercentInspInd", "Y"}});
  work = Recalculated(Road::kJobUpdate);
  EXPECT_NEAR(work.UCLXBar.value_or(-1), 12.646, 1e-9);
  EXPECT_NEAR(work.LCLXBar.value_or(-1), 8.554, 1e-9);
  EXPECT_NEAR(work.UCLr.value_or(-1), 5.15, 1e-9);

  // No complete block: the starting limits, the whole tolerance of 6 to 16.
  job.Parameter(
      {{"RecalcLimitAfterSamples", 13}, {"CLCalculateSpecifyInd", "C"}, {"CheckSpecLmtInd", "S"}});
  work = Recalculated(Road::kJobUpdate);
  EXPECT_THAT(work.UCLXBar, testing::Optional(testing::DoubleEq(16)));
  EXPECT_THAT(work.LCLXBar, testing::Optional(testing::DoubleEq(6)));
  EXPECT_THAT(work.UCLr, testing::Optional(testing::DoubleEq(10)));
}

}  // namespace
}  // namespace spc
