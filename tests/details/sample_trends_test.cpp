#include "controlchart/cls_general_web.h"
#include "shared/query.h"
#include "corrective_action_rows.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::IsEmpty;

struct MenuCase {
  int trend;
  const char* group;
  bool limit_trends_only;
  bool offered;
};

class CorrectiveActionMenuTest : public DatabaseTest,
                                 public testing::WithParamInterface<MenuCase> {};

TEST_P(CorrectiveActionMenuTest, OffersTheActionOnlyForARowOfTheGroup) {
  const MenuCase& menu = GetParam();
  const JobFixture job;
  WriteCorrectiveAction(job, 5, menu.trend);
  EXPECT_EQ(clsGeneralWeb::ChkToDispCorrActMenu(1, "P ", 5, menu.group, menu.limit_trends_only),
            menu.offered);
  EXPECT_FALSE(clsGeneralWeb::ChkToDispCorrActMenu(1, "P", 6, menu.group, false));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CorrectiveActionMenuTest,
    testing::Values(MenuCase{3, "Avg", false, false}, MenuCase{3, "Range", false, true},
                    MenuCase{3, "Range", true, true}, MenuCase{4, "Avg", false, true},
                    MenuCase{4, "Avg", true, false}, MenuCase{2, "Avg", true, true},
                    MenuCase{2, "", false, false}));

TEST(CorrectiveActionMenuErrorTest, AnUnknownGroupShowsTheErrorBoxAndOffersNothing) {
  Sandbox sandbox;
  sandbox.OpenDatabase();
  WriteCorrectiveAction(JobFixture(), 5, 2);
  EXPECT_FALSE(clsGeneralWeb::ChkToDispCorrActMenu(1, "P", 5, "avg", false));
  EXPECT_EQ(sandbox.dialogs.Errors().size(), 1);
}

class TrendFormTest : public DatabaseTest {
 protected:
  bool Display(const QString& form, int sample_no) {
    const JobHeader& header = job.header();
    return engine.DisplayTrendForm(
        header.WorkOrderNo, header.JobStartDate, header.WorkOrderDate, header.PartNo,
        header.ProcessCode, batch_no.value_or(header.BatchNo), header.MachineNo, job.key().code,
        header.JobStartTime, form, job.key().job, sample_no);
  }

  JobFixture job;
  std::optional<QString> batch_no;  // The job's, unless set.
  clsGeneralWeb engine;
};

TEST_F(TrendFormTest, KeepsTheTrendOfTheSamplesOnlyRowAndWhetherItsActionWasEntered) {
  WriteCorrectiveAction(job, 5, 4);
  EXPECT_TRUE(Display("Chart", 5));
  EXPECT_EQ(engine.SetTrends(), 4);
  EXPECT_EQ(engine.SetLevels(), "1");
  EXPECT_FALSE(engine.SetCorrectiveActionTaken());

  // A second row, with its action entered, leaves the trend and levels as they were.
  WriteCorrectiveAction(job, 5, 2);
  Execute(Sql("update CorrectiveAction set CorrectiveAction = 'Reset' where SampleNo = 5"));
  EXPECT_TRUE(Display("Measurement", 5));
  EXPECT_EQ(engine.SetTrends(), 4);
  EXPECT_TRUE(engine.SetCorrectiveActionTaken());

  // Another form reads nothing; on the chart forms a sample without a row is no success, shows no
  // box, and the values kept stay.
  EXPECT_TRUE(Display("Monitor", 6));
  EXPECT_FALSE(Display("Chart", 6));
  EXPECT_EQ(engine.SetTrends(), 4);
  EXPECT_TRUE(engine.SetCorrectiveActionTaken());
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Another writer stored the row's dates and time in other forms, and the batch of a job without one
// as NULL.
TEST_F(TrendFormTest, FindsTheRowOfAnotherWriter) {
  WriteCorrectiveAction(job, 5, 4);
  Execute(
      Sql("update CorrectiveAction set WorkOrderDate = '2026/03/01', "
          "JobStartDate = '2-Mar-2026', JobStartTime = '6:00:00', BatchNo = null"));
  batch_no = "";
  EXPECT_TRUE(Display("Chart", 5));
  EXPECT_EQ(engine.SetTrends(), 4);
}

}  // namespace
}  // namespace spc
