/*
 * Checks how stored corrective action rows become the red and blue sample marks of a chart. A test
 * raises rows through the fixture, builds both lists for one trend group into a shared engine,
 * then asks about single samples. Run lists feed the red marks and entered actions the blue ones,
 * and a later build replaces what the one before it left.
 */
#include "charts/common/sample_lists.h"

#include "platform/error.h"
#include "chart_scene.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class SampleListsTest : public DatabaseTest {
 protected:
  // The run is the comma list of samples to mark red, while the action marks sample_no itself
  // blue. Leaving either out gives a row that can feed one colour and not the other.
  void Raise(int sample_no, int trend, std::optional<QString> run,
             std::optional<QString> action = std::nullopt, bool history = false) {
    RaiseTrend(history ? archived : job, sample_no, trend, run, action);
  }

  // HistoryChart is set before the builders run, because they take no history argument of their
  // own. A batch_no that is set replaces the header's batch even when it is empty.
  void Build(TrendGroup group, bool history = false) {
    const JobHeader& header = job.header();
    lists.HistoryChart = history;
    const CorrectiveActionKey key{header.WorkOrderDate,
                                  1,
                                  "P",
                                  header.PartNo,
                                  header.WorkOrderNo,
                                  header.ProcessCode,
                                  header.MachineNo,
                                  batch_no.value_or(header.BatchNo)};
    ColouringTrends(lists, key, group);
    ColouringTrendsBlue(lists, key, group);
  }
  bool Red(int sample_no) const { return ColourSampleRed(lists, sample_no); }
  bool Blue(int sample_no) const { return ColourSampleBlue(lists, sample_no); }

  JobFixture job;
  JobFixture archived{{1, "P", true}};
  std::optional<QString> batch_no;  // The job's, unless set.
  AuxiliaryEngine lists;
};

TEST(TrendSampleNosTest, ReadsEveryNumberWithOrWithoutTheClosingComma) {
  EXPECT_THAT(ParseTrendSampleNos("12,13,14,"), ElementsAre(12, 13, 14));
  EXPECT_THAT(ParseTrendSampleNos("12,13"), ElementsAre(12, 13));
  EXPECT_THROW(ParseTrendSampleNos("12,x,"), Error);
}

TEST_F(SampleListsTest, RunsOfTheGroupAreRedAndEnteredActionsBlue) {
  Raise(14, 4, "12,13,14,");
  Raise(2, 2, std::nullopt, "Tool changed");
  Raise(20, 3, "19,20,", "Range trend");  // Another group.
  Raise(30, 28, std::nullopt, "Cpk");     // No group at all.
  Build(TrendGroup::kAverage);
  EXPECT_TRUE(Red(13));
  EXPECT_FALSE(Red(15));
  EXPECT_FALSE(Red(2));  // Only the run lists feed the red samples.
  EXPECT_FALSE(Red(19));
  EXPECT_TRUE(Blue(2));
  // Sample 14 ends a red run, but its row has no action.
  EXPECT_FALSE(Blue(14));
  EXPECT_FALSE(Blue(30));

  Build(TrendGroup::kRange);
  EXPECT_TRUE(Red(19));
  EXPECT_TRUE(Blue(20));
  // Sample 2 was blue in the average build, so the second build must have dropped it.
  EXPECT_FALSE(Blue(2));
}

// Another writer's form of the work order's date names the same work order, and its NULL batch
// the job without one.
TEST_F(SampleListsTest, TheRowsOfAnotherWriterMarkTheirSamples) {
  Raise(14, 4, "12,13,14,", "Tool changed");
  Execute(Sql("update CorrectiveAction set WorkOrderDate = '2026/03/01'"));
  Build(TrendGroup::kAverage);
  EXPECT_TRUE(Red(13));
  EXPECT_TRUE(Blue(14));
  Execute(Sql("update CorrectiveAction set BatchNo = null"));
  batch_no = "";
  Build(TrendGroup::kAverage);
  EXPECT_TRUE(Red(13));
  EXPECT_TRUE(Blue(14));
}

TEST_F(SampleListsTest, AHistoryJobReadsOnlyTheTwin) {
  // The live and archived runs share no sample, so a mark taken from the wrong table shows up.
  Raise(5, 5, "4,5,", "Live");
  Raise(8, 5, "7,8,", "Archived", true);
  Build(TrendGroup::kAverage, true);
  EXPECT_TRUE(Red(7));
  EXPECT_FALSE(Red(4));
  EXPECT_TRUE(Blue(8));
  EXPECT_FALSE(Blue(5));
}

TEST_F(SampleListsTest, AFailedBuildLeavesNothingMarkedFromTheChartBefore) {
  Raise(5, 5, "4,5,", "Done");
  Build(TrendGroup::kAverage);
  // Without a mark to lose, the checks after the drop would prove nothing.
  ASSERT_TRUE(Blue(5));
  Execute(Sql("drop table CorrectiveAction"));
  Build(TrendGroup::kAverage);
  EXPECT_FALSE(Red(4));
  EXPECT_FALSE(Blue(5));
  // One error for each of the two builders that Build calls.
  EXPECT_EQ(dialogs.Errors().size(), 2);
}

}  // namespace
}  // namespace spc
