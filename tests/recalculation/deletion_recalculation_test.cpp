/*
 * Checks the sample count and the control limits worked out after samples are deleted or
 * homogenised, starting from two complete samples in the test database.
 */
#include "recalculation/deletion_recalculation.h"

#include <gmock/gmock.h>

#include "model/job_load.h"
#include "recalculation/job_recalculation.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class DeletionRecalculationTest : public DatabaseTest {
 protected:
  DeletionRecalculationTest() { job.Sample({10, 11, 12}).Sample({11, 12, 13}); }

  // Reads the job from the database at the call, so changes made through the fixture must come
  // first.
  std::vector<JobRecord> Loaded() { return LoadJobData(1, "P", false).Jobs; }

  JobFixture job;
};

TEST_F(DeletionRecalculationTest, TheLastCompleteSampleIsTheOneBeforeReadingsWithoutARow) {
  EXPECT_EQ(CountSamples({1, "P"}).last_complete, 2);
  job.OpenSample({12});
  EXPECT_EQ(CountSamples({1, "P"}).last_complete, 2);
  // Sample 5 now has readings but no row of its own, so the last complete sample is 5 - 1 = 4,
  // although rows exist just for 1 and 2.
  Execute(Sql("update JobReading set SampleNo = 5 where SampleNo = 3"));
  EXPECT_EQ(CountSamples({1, "P"}).last_complete, 4);
  Execute(Sql("delete from JobReading"));
  Execute(Sql("delete from JobSample"));
  EXPECT_EQ(CountSamples({1, "P"}).last_complete, 0);
}

TEST_F(DeletionRecalculationTest, WithOnlyHomogenisedSamplesTheLimitsStartOverWithoutIndices) {
  job.Parameter({{"CLCalculateSpecifyInd", "S"},
                 {"UCLInitXbar", 12.345},
                 {"LCLInitXbar", 9.5},
                 {"UCLRInitValue", 3},
                 {"LCLRInitValue", 0},
                 {"Cp", 2}});
  // With both samples homogenised none counts, so the limits return to the initial values set
  // above and the stored Cp of 2 gives way to 0.
  job.Homogenise(1).Homogenise(2);
  const std::vector<JobRecord> jobs = Loaded();
  const ParameterInWork work =
      RecalculateAfterDeletion(jobs.front(), jobs.front().Parameters.front(), ChartCode::kXBarR);
  EXPECT_THAT(work.UCLXBar, testing::Optional(testing::DoubleEq(12.345)));
  EXPECT_THAT(work.LCLXBar, testing::Optional(testing::DoubleEq(9.5)));
  EXPECT_THAT(work.UCLr, testing::Optional(testing::DoubleEq(3)));
  EXPECT_EQ(work.Cp, 0);
  EXPECT_EQ(work.Ppk, 0);
}

}  // namespace
}  // namespace spc
