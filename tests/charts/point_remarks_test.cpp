/*
 * Checks how remarks, machine events and corrective actions are found for a point, and how a date
 * and time lead back to a sample and reading. Each test first writes its rows, then loads a
 * PointRemarks for a job key and a sample range and queries that object, so rows must exist before
 * the load.
 */
#include "charts/common/point_remarks.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

constexpr RemarkKind kRemark = RemarkKind::kRemark;
constexpr RemarkKind kEvent = RemarkKind::kMachineEvent;

class PointRemarksTest : public DatabaseTest {
 protected:
  // Job 1 and parameter "P" are fixed here and must match the key the tests load with. Reading
  // number 0 stands for the sample as a whole.
  static void Remark(int sample_no, int reading_no, std::optional<QString> event,
                     const QString& text) {
    Execute(InsertInto(Sql("EventRemarks"), {{"JobSerialNo", 1},
                                             {"PartParaCode", "P"},
                                             {"SampleNo", sample_no},
                                             {"ReadingSerialNo", reading_no},
                                             {"MachineEvent", event},
                                             {"Remarks", text}}));
  }
  static void Action(const Sql& table, int sample_no, int trend, std::optional<QString> text) {
    Execute(InsertInto(table, {{"JobSerialNo", 1},
                               {"PartParaCode", "P"},
                               {"SampleNo", sample_no},
                               {"Trend", trend},
                               {"CorrectiveAction", text}}));
  }
};

TEST_F(PointRemarksTest, FindsRemarksAndMachineEventsOfAReadingOrOfTheWholeSample) {
  Remark(3, 0, std::nullopt, "Sample remark");
  Remark(3, 2, "N", "Reading remark");
  Remark(4, 2, "Y", " Tool broke ");
  Remark(9, 0, std::nullopt, "Outside the window");
  const PointRemarks remarks = PointRemarks::Load({1, "P"}, {1, 5}, false);
  // Reading 0 finds the remark stored for the whole sample, not the one of reading 2.
  EXPECT_EQ(remarks.EventRemarks(3, 0, kRemark), "Sample remark");
  EXPECT_EQ(remarks.EventRemarks(3, 2, kRemark), "Reading remark");
  // The row of sample 4 is marked "Y", so it counts as a machine event and is not returned as a
  // remark.
  EXPECT_EQ(remarks.EventRemarks(4, 0, kRemark), "");
  EXPECT_EQ(remarks.EventRemarks(4, 2, kEvent), "Tool broke");
  // For events, reading 0 finds one stored under any reading of the sample, here reading 2, while
  // asking for reading 1 finds nothing. The stored blanks around the text are trimmed.
  EXPECT_EQ(remarks.EventRemarks(4, 0, kEvent), "Tool broke");
  EXPECT_EQ(remarks.EventRemarks(4, 1, kEvent), "");
  EXPECT_EQ(remarks.EventRemarks(9, 0, kRemark), "");
}

TEST_F(PointRemarksTest, AHistoryJobFindsItsCorrectiveActionsInTheTwin) {
  Action(Sql("CorrectiveAction"), 2, 4, "Live action");
  // This row has the lower trend but no text, so the lookup has to pass over it to reach "Archived
  // action".
  Action(Sql("HistCorrectiveAction"), 2, 1, std::nullopt);
  Action(Sql("HistCorrectiveAction"), 2, 5, "Archived action");
  // The third member of the key picks the table: both hold an action for sample 2, and each load
  // must see only its own.
  EXPECT_EQ(PointRemarks::Load({1, "P", false}, {1, 5}, false).CorrectiveAction(2), "Live action");
  EXPECT_EQ(PointRemarks::Load({1, "P", true}, {1, 5}, false).CorrectiveAction(2),
            "Archived action");
}

TEST_F(PointRemarksTest, FindsAReadingByItsDateAndTime) {
  JobFixture job;
  job.At({QDate(2026, 3, 2), QTime(14, 5, 9)}).Sample({1, 2, 3});
  const PointRemarks remarks = PointRemarks::Load(job.key(), {0, 1 << 30}, true);
  EXPECT_EQ(remarks.RetrieveSampleNo(QDate(2026, 3, 2), QTime(14, 5, 9)), 1);
  EXPECT_EQ(remarks.RetrieveReadingNo(QDate(2026, 3, 2), QTime(14, 5, 9)), 1);
  // One second off is no match, and no match is reported as 0.
  EXPECT_EQ(remarks.RetrieveSampleNo(QDate(2026, 3, 2), QTime(14, 5, 8)), 0);
}

}  // namespace
}  // namespace spc
