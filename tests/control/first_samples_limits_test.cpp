/*
 * Checks that the control limits come from the samples that count, with homogenised ones left out.
 * The fixture stores an outlying homogenised sample and two ordinary ones; a test adds settings
 * and perhaps more samples, then reads the job back from the database and recalculates it as an
 * X-bar/R chart. The cases are too few samples, limits fixed from the first samples, and full
 * inspection.
 */
#include <gmock/gmock.h>

#include "control/job_recalculation.h"
#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// A homogenised first sample far off the others, then two that count.
class FirstSamplesLimitsTest : public DatabaseTest {
 protected:
  FirstSamplesLimitsTest() {
    job.Sample({20, 30, 40}).Sample({10, 11, 12}).Sample({11, 12, 13});
    job.Homogenise(1);
  }

  ParameterInWork Recalculated() {
    const std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
    return UpdateJob(jobs.front(), jobs.front().Parameters.front(), ChartCode::kXBarR, false, true);
  }

  JobFixture job;
};

// 20 samples that count are too few for 25: 75 % of the tolerance about the nominal value.
TEST_F(FirstSamplesLimitsTest, TooFewSamplesThatCountGiveTheStartingLimits) {
  for (int i = 0; i < 18; ++i) job.Sample({10, 11, 12});
  // The job now holds 22 samples; 1 and 22 are homogenised, which leaves 20.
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
  // Each side uses its own distance from the nominal value: 10 + 0.75 * 2 = 11.5 and 10 - 0.75 * 1
  // = 9.25. The range limit is their difference, 2.25.
  EXPECT_DOUBLE_EQ(work.UCLXBar, 11.5);
  EXPECT_DOUBLE_EQ(work.LCLXBar, 9.25);
  EXPECT_DOUBLE_EQ(work.UCLr, 2.25);
  EXPECT_DOUBLE_EQ(work.LCLr, 0);
}

// Means 11 and 12, ranges 2 and 2: X-double-bar 11.5, R-bar 2; A2 1.023, D4 2.575, D3 0.
TEST_F(FirstSamplesLimitsTest, TheLimitsOnceFixedComeFromTheFirstSamplesThatCount) {
  for (const char* repeated : {"N", "Y"}) {
    job.Parameter({{"RecalcLimitAfterSamples", 2},
                   {"RepetativeReCalc", repeated},
                   {"PrecisionInd", 2},
                   {"LCLXBar", 1},
                   {"UCLXBar", 2}});
    const ParameterInWork work = Recalculated();
    // 11.5 +- 1.023 * 2, and 2.575 * 2 for the range. The stored limits 1 and 2 give way under
    // either setting.
    EXPECT_NEAR(work.UCLXBar, 13.546, 1e-9) << repeated;
    EXPECT_NEAR(work.LCLXBar, 9.454, 1e-9) << repeated;
    EXPECT_NEAR(work.UCLr, 5.15, 1e-9) << repeated;
    EXPECT_EQ(work.LCLr, 0) << repeated;
  }
}

// Readings 10, 11, 12, 11, 12, 13: mean 11.5; moving ranges 0, 1, 1, 1, 1, 1 over six readings.
TEST_F(FirstSamplesLimitsTest, FullInspectionWalksOnlyTheReadingsThatCount) {
  job.Parameter({{"RecalcLimitAfterSamples", 2},
                 {"RepetativeReCalc", "Y"},
                 {"CentPercentInspInd", "Y"},
                 {"PrecisionInd", 2}});
  const ParameterInWork work = Recalculated();
  EXPECT_NEAR(work.XDoubleBar, 11.5, 1e-9);
  // 5 / 6 rounded to three decimals, one more than PrecisionInd; the first reading's range of 0
  // counts in the divisor.
  EXPECT_NEAR(work.RBarOfJob, 0.833, 1e-9);
  EXPECT_EQ(work.RecalcBlockCount, 1);
}

}  // namespace
}  // namespace spc
