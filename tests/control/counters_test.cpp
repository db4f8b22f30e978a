#include "control/counters.h"

#include <gmock/gmock.h>

#include <functional>

#include "controlchart/ocx_control_chart.h"
#include "platform/error.h"
#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class CountersTest : public DatabaseTest {
 protected:
  // Job 1's parameters P and Q as the control shows them, with their progress counters.
  void LoadPAndQ() {
    jobs = LoadJobData(1, "P", false).Jobs;
    ASSERT_FALSE(jobs.empty());
    jobs.front().Parameters.push_back(LoadJobData(1, "Q", false).Jobs.front().Parameters.front());
    table = PopulateReadings(jobs);
    UpdateGrid(jobs, false, table);
    DisplaySampleOrReading(jobs, false, table);
  }

  std::vector<JobRecord> jobs;
  ParameterEntryTable table;
};

TEST_F(CountersTest, ProgressIsTheLastSampleBegunOrTheReadingsOfFullInspection) {
  JobFixture sampled({1, "P"});
  for (int i = 0; i < 11; ++i) sampled.Sample({10, 10, 10});
  sampled.OpenSample({10}).Homogenise(3);
  JobFixture inspected({1, "Q"});
  inspected.Parameter({{"CentPercentInspInd", "Y"}, {"SampleSize", 1}});
  for (int i = 0; i < 37; ++i) inspected.Sample({10});
  JobFixture empty({1, "R"});

  EXPECT_EQ(SampleOrReading(sampled.key(), CheckCpCpkOrPpPpk(sampled.key())), "12");
  EXPECT_EQ(SampleOrReading(inspected.key(), CheckCpCpkOrPpPpk(inspected.key())), "37");
  EXPECT_EQ(SampleOrReading(empty.key(), "N"), "0");
  EXPECT_EQ(CheckCpCpkOrPpPpk({1, "NONE"}), "");
  EXPECT_EQ(SampleOrReading({1, "NONE"}, ""), "");
}

// P has begun its first sample of 12 and holds 10 readings of it; Q has finished its first and
// holds 1 reading of its second. Q is ahead, so a reading may go to P but not to Q.
TEST_F(CountersTest, AReadingMayGoOnlyToAParameterThatNoOtherIsBehind) {
  JobFixture p({1, "P"});
  p.Parameter({{"SampleSize", 12}}).OpenSample({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
  JobFixture q({1, "Q"});
  q.Parameter({{"SampleSize", 12}}).Sample(std::vector<double>(12, 10.0)).OpenSample({10});
  ASSERT_NO_FATAL_FAILURE(LoadPAndQ());

  EXPECT_TRUE(AllowToEnteredForColumn(jobs, table, 0, 0));
  EXPECT_FALSE(AllowToEnteredForColumn(jobs, table, 0, 1));
  EXPECT_THROW(AllowToEnteredForColumn(jobs, table, 0, 2), Error);
}

// Another system left P's inspection NULL: its parts are sampled, and its progress is the sample
// it has begun, 2. Q is still on its first sample, so a reading may go to Q and not to P.
TEST_F(CountersTest, AParameterWithoutAnInspectionCountsItsSamples) {
  JobFixture({1, "P"}).Sample({10, 10, 10}).OpenSample({10});
  JobFixture({1, "Q"}).OpenSample({10});
  Execute(Sql("update JobParameter set CentPercentInspInd = null where PartParaCode = 'P'"));
  ASSERT_NO_FATAL_FAILURE(LoadPAndQ());

  EXPECT_FALSE(AllowToEnteredForColumn(jobs, table, 0, 0));
  EXPECT_TRUE(AllowToEnteredForColumn(jobs, table, 0, 1));
  EXPECT_EQ(CheckCpCpkOrPpPpk({1, "P"}), "N");
}

// A host asks the control about the job it shows: its only loaded parameter may take a reading.
TEST_F(CountersTest, TheHostAsksHowManyParametersTheJobHasAndWhereAReadingMayGo) {
  JobFixture({1, "P"}).Sample({10, 10, 10});
  const JobFixture second({1, "Q"});
  OcxControlChart chart;
  chart.SetConnString(ConnectionString());
  chart.SetJobSerialNo(1);
  chart.SetParameterCodes("P");
  chart.SetDatabase("SQLITE");
  EXPECT_EQ(chart.NoOfParameter(), 2);
  EXPECT_TRUE(chart.AllowToEnteredForColumn(0, 0));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  EXPECT_FALSE(chart.AllowToEnteredForColumn(0, 1));
  EXPECT_THAT(dialogs.Errors(),
              testing::ElementsAre("9  Subscript out of range AllowToEnteredForColumn()"));
}

TEST_F(CountersTest, ReadingCountTakesTheFirstParameterWithItsHomogenisedReadings) {
  JobFixture first({1, "P"});
  first.Sample({10, 10, 10}).Sample({10, 10, 10}).Homogenise(1);
  JobFixture({1, "Q"}).Sample({10, 10, 10}).Sample({10, 10, 10}).Sample({10, 10, 10});
  std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
  ASSERT_FALSE(jobs.empty());
  EXPECT_EQ(ReadingCount(jobs, false), 6);
  EXPECT_EQ(ReadingCount({}, false), 0);
}

TEST_F(CountersTest, LastSampleMeansComeFromTheHighestSampleThatCounts) {
  JobFixture job;
  job.Sample({9, 10, 11}).Sample({11, 12, 13}).Sample({1, 2, 3}).Homogenise(3);
  EXPECT_EQ(MaxSampleNo(job.key()), 2);
  EXPECT_DOUBLE_EQ(UpdateArrayForXBar(job.key(), 2), 12);
  EXPECT_EQ(UpdateArrayForXBar(job.key(), 9), 0);

  std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
  ASSERT_FALSE(jobs.empty());
  MaxSampleNoNUpdateArray(jobs, false);
  EXPECT_DOUBLE_EQ(jobs.front().Parameters.front().LastSampleXBar, 12);
}

TEST_F(CountersTest, HistoryJobsAreCountedInTheHistoryTables) {
  JobFixture archived({5, "P", true});
  archived.Sample({10, 10, 10}).OpenSample({10});
  EXPECT_EQ(SampleOrReading(archived.key(), "Y"), "4");
  EXPECT_EQ(SampleOrReading(archived.key().Live(), "Y"), "0");
  EXPECT_EQ(MaxSampleNo(archived.key()), 1);
}

TEST_F(CountersTest, ASqlServerIsAskedThroughItsStoredProcedures) {
  ReopenThroughOdbc();
  Globals().DatabaseKind = "SQLSERVER";
  statements.clear();
  const ParameterKey archived{7, "P'Q", true};
  for (const auto& count : std::vector<std::function<void()>>{
           [&] { SampleOrReading(archived, "Y"); }, [&] { SampleOrReading(archived, "N"); },
           [&] { MaxSampleNo(archived); }, [&] { UpdateArrayForXBar(archived, 12); }}) {
    EXPECT_ANY_THROW(count());  // The test database has no procedures.
  }
  EXPECT_THAT(statements, testing::ElementsAre("exec spSampleOrReadingCount ?, ?, ?",
                                               "exec spSampleOrReadingMax ?, ?, ?",
                                               "exec spMaxSampleNo ?, ?, ?",
                                               "exec spUpdateArrayForXBar ?, ?, ?, ?"));
}

}  // namespace
}  // namespace spc
