/*
 * Checks the texts and figures shown beside a job's chart: the sample window of a control limits
 * revision, the period capability indices, and the part, process and machine details. The tests
 * change rows in the database and call the lookup again, so each result reflects what is stored at
 * that moment.
 */
#include "control/job_captions.h"

#include <gtest/gtest.h>

#include "shared/query.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class JobCaptionsTest : public DatabaseTest {
 protected:
  // Without a last sample the revision is stored with a null ToSample, which leaves it open.
  void Revision(int from, std::optional<int> to) {
    Execute(InsertInto(
        Sql("ControlLimitsRevision"),
        {{"JobSerialNo", 1}, {"PartParaCode", "P"}, {"FromSample", from}, {"ToSample", to}}));
  }
  JobFixture job;
};

TEST_F(JobCaptionsTest, TheOpenRevisionsWindowCountsItsSamplesAndDays) {
  for (int i = 0; i < 6; ++i) job.At(QDateTime(QDate(2026, 3, 1 + i), QTime(8, 0))).Sample({10});
  EXPECT_EQ(GetRevisionSampleWindow(job.key()).days, "0");  // No revision: sample 0 alone.

  Revision(3, std::nullopt);
  const RevisionSampleWindow single = GetRevisionSampleWindow(job.key());
  EXPECT_EQ(single.samples, 1);
  EXPECT_EQ(single.days, "3");  // From 3 March to the 5th, both counted.

  // Samples 3 to 6, both ends included: 6 - 3 + 1 = 4.
  Execute(Sql("update ControlLimitsRevision set ToSample = 6"));
  EXPECT_EQ(GetRevisionSampleWindow(job.key()).samples, 4);

  // Another writer's date is the day it names; a sample without one starts no window.
  Execute(Sql("update JobSample set SampleDate = '2026/03/03' where SampleNo = 3"));
  EXPECT_EQ(GetRevisionSampleWindow(job.key()).days, "3");
  // The count now starts at sample 4, of 4 March, and loses a day.
  Execute(Sql("update JobSample set SampleDate = '' where SampleNo = 3"));
  EXPECT_EQ(GetRevisionSampleWindow(job.key()).days, "2");
}

TEST_F(JobCaptionsTest, PeriodIndicesFollowTheInspectionAndNullIsNought) {
  job.Parameter({{"TCp", 1.5}, {"YCpk", 1.25}, {"TPp", std::nullopt}});
  PeriodCapability sampled = ShowPeriodCapability(job.key());
  EXPECT_EQ(sampled.first_name, "Cp");
  EXPECT_EQ(sampled.T1, "1.5");
  EXPECT_EQ(sampled.Y2, "1.25");
  EXPECT_EQ(sampled.M1, "0");

  // Full inspection switches the names and values from Cp to Pp: T1 showed TCp, 1.5, and now shows
  // TPp, which is null and so reads "0".
  job.Parameter({{"CentPercentInspInd", "Y"}});
  EXPECT_EQ(ShowPeriodCapability(job.key()).first_name, "Pp");
  EXPECT_EQ(ShowPeriodCapability(job.key()).T1, "0");

  // An unknown parameter gives empty names and noughts, not an error.
  const PeriodCapability missing = ShowPeriodCapability({1, "NONE"});
  EXPECT_EQ(missing.first_name, "");
  EXPECT_EQ(missing.Y1, "0");
}

TEST_F(JobCaptionsTest, MissingNamesAndPicturesAreEmpty) {
  EXPECT_EQ(GetPartName("PART1"), "Shaft");
  EXPECT_EQ(GetPartName("NONE"), "");
  EXPECT_EQ(GetProcessDescription("TURN"), "Turning");
  EXPECT_TRUE(GetMachineImage("M1").isEmpty());
  Execute(Sql("update Machine set MachineImage = X'424D00'"));
  // The length is passed because the picture ends in a zero byte, at which a plain C string would
  // stop.
  EXPECT_EQ(GetMachineImage("M1"), QByteArray("BM\0", 3));
}

}  // namespace
}  // namespace spc
