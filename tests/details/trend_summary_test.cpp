/*
 * Checks the summary of raised trends, which is counted from the corrective action rows of a job
 * and parameter. The tests write rows, select the job in the engine's state and the data source in
 * the global settings, and then compare the label text and the count kept by the engine. They
 * reach the summary directly, through the page header and through a click on the printed number.
 * The data source decides between current rows, archived rows and a search window.
 */
#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "corrective_action_rows.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TrendSummaryTest : public DatabaseTest {
 protected:
  // Selects the source, job and parameter before asking for the text, as the engine reads them
  // from its state and the globals. The target starts as "before", so a result of "before" means
  // that the engine left the label alone.
  QString Summary(const QString& source, const JobFixture& job) {
    Globals().ChartDataSource = source;
    StateInHand(engine).job.JobSerialNo = job.key().job;
    // The trailing blanks must not keep the parameter's rows from being found.
    StateInHand(engine).job.PartParaCode = job.key().code + "  ";
    QString target = "before";
    engine.ShowTrendSummary(target);
    return target;
  }

  clsGeneralWeb engine;
};

TEST_F(TrendSummaryTest, CountsEachRaisedRuleOfTheParameterOnALineOfItsOwn) {
  JobFixture job;
  EXPECT_EQ(Summary("ON", job), "No trends are raised for the parameter(s)");
  EXPECT_EQ(engine.RaisedTrendCount(), 0);

  for (const int sample_no : {1, 2, 3}) WriteCorrectiveAction(job, sample_no, 2);
  WriteCorrectiveAction(job, 3, 14);
  // A row under parameter Q, which must add neither a line nor to the count: 3 rows of rule 2 and
  // 1 of rule 14 give 4.
  WriteCorrectiveAction(JobFixture({1, "Q"}), 3, 3);
  EXPECT_EQ(Summary("ON", job),
            "Mean beyond a control limit  3\r\n8 means in a row above the centre line  1\r\n");
  EXPECT_EQ(engine.RaisedTrendCount(), 4);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(TrendSummaryTest, TheXBarRPageHeaderCountsTheRaisedTrendsAndFillsTheSummary) {
  JobFixture job;
  for (const int sample_no : {1, 2}) WriteCorrectiveAction(job, sample_no, 2);
  Globals().ChartDataSource = "ON";
  StateInHand(engine).job.JobSerialNo = job.key().job;
  StateInHand(engine).job.PartParaCode = job.key().code;
  StateInHand(engine).layout.PixelRatioX = StateInHand(engine).layout.PixelRatioY = "15";
  StateInHand(engine).layout.CanvasZoom = 1;
  StateInHand(engine).layout.CurrentChart = "XBARR";
  RecordingCanvas canvas(12000, 9000);
  QString summary;
  engine.ShowHeaderWeb(canvas, summary);
  EXPECT_EQ(summary, "Mean beyond a control limit  2\r\n");
  EXPECT_THAT(canvas.Texts(), Contains("Trends : 2"));

  // A click on the number shows the summary anew; one beside it leaves the label as it is.
  WriteCorrectiveAction(job, 3, 2);
  QString label = "before";
  // The place of the number comes from the header drawn above, so ShowHeaderWeb has to run before
  // a click can hit. At x = 7000 the click misses and no place is returned.
  EXPECT_FALSE(engine.ShowTrendSummaryAt({7000, 1000}, "XBARR", 3000, 12000, label));
  EXPECT_EQ(label, "before");
  EXPECT_EQ(engine.ShowTrendSummaryAt({8000, 1000}, "XBARR", 3000, 12000, label),
            QPointF(8100, 1020));
  EXPECT_EQ(label, "Mean beyond a control limit  3\r\n");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(TrendSummaryTest, AHistoryChartReadsTheArchivedActions) {
  const JobFixture job({1, "P", true});
  WriteCorrectiveAction(job, 1, 4);
  EXPECT_EQ(Summary("HISTR", job), "Run of rising means  1\r\n");
  EXPECT_EQ(Summary("ON", job), "No trends are raised for the parameter(s)");
}

struct WindowCase {
  const char* name;
  QDate to_date;
  QStringList counted;  // Of the rows at 07:59:59, 08:00:00, 12:00:00 and 12:00:01 on each day.
};

class TrendWindowTest : public TrendSummaryTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(TrendWindowTest, ASearchCountsTheRowsWithinItsWindowToTheSecond) {
  JobFixture job;
  int sample_no = 0;
  for (const QDate day : {QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 4)}) {
    for (const QTime time : {QTime(7, 59, 59), QTime(8, 0), QTime(12, 0), QTime(12, 0, 1)}) {
      WriteCorrectiveAction(job, ++sample_no, 2, {day, time});
    }
  }
  // Both ends count. One day takes its rows at 08:00:00 and 12:00:00, so 2. Three days take 3 on
  // the first (not 07:59:59), 4 on the second and 3 on the last (not 12:00:01), so 10.
  SetReportWindow({QDate(2026, 3, 2), GetParam().to_date, QTime(8, 0), QTime(12, 0)});
  EXPECT_EQ(Summary("SEARCH", job), GetParam().counted.join(""));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TrendWindowTest,
    testing::Values(
        // From 08:00:00 to 12:00:00 on the one day.
        WindowCase{"OneDay", QDate(2026, 3, 2), {"Mean beyond a control limit  2\r\n"}},
        // From 08:00:00 on the first day to 12:00:00 on the last, with all of the day between.
        WindowCase{"ThreeDays", QDate(2026, 3, 4), {"Mean beyond a control limit  10\r\n"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TrendSummaryTest, AnUnknownSourceShowsTheErrorBoxAndKeepsTheLabel) {
  JobFixture job;
  WriteCorrectiveAction(job, 1, 2);
  // Leaves a count of 1 behind, so that the check after the failing call can tell a kept count
  // from one reset to 0.
  Summary("ON", job);
  EXPECT_EQ(Summary("GMON", job), "before");
  EXPECT_EQ(engine.RaisedTrendCount(), 1);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
