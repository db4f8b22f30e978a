/*
 * Checks the engine's small database lookups: operator, batch number, job keys, minimum and
 * maximum, and company name, along with the test of access rights. Each test works on a database
 * holding one job with two samples and adds the rows it needs. The main concern is the difference
 * between finding nothing, which mostly gives an empty or zero result silently, and a wrong
 * request, which shows a box.
 */
#include "engine/engine_lookups.h"

#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class LookupTest : public DatabaseTest {
 protected:
  // The sample means are 10 and 10.1, which the test of minimum and maximum relies on. The rows
  // stay in the database after the temporary fixture is gone.
  LookupTest() { JobFixture().Sample({9.9, 10, 10.1}).Sample({10.2, 10.1, 10}); }
  clsGeneralWeb engine;
};

TEST_F(LookupTest, GetSampleOperatorIsEmptyWithoutAReadingOrAnOperator) {
  Execute(Sql("update JobReading set Operator = 'OP7' where SampleNo = 1"));
  EXPECT_EQ(clsGeneralWeb::GetSampleOperator("JobReading", 1, "P", 1), "OP7");
  // Sample 2 has readings but no operator, sample 3 has no reading, and the history table holds
  // nothing for this job; the three look the same to the caller.
  EXPECT_EQ(clsGeneralWeb::GetSampleOperator("JobReading", 1, "P", 2), "");
  EXPECT_EQ(clsGeneralWeb::GetSampleOperator("JobReading", 1, "P", 3), "");
  EXPECT_EQ(clsGeneralWeb::GetSampleOperator("HistoryJobReading", 1, "P", 1), "");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LookupTest, GetBatchNoListCountsRowsInSampleOrder) {
  // Inserted out of order, so that the first and third rows come out as 10 and 30 only if they are
  // sorted by sample.
  for (const auto& [sample, batch] : {std::pair{3, "30"}, {1, "10"}, {2, "20"}}) {
    Execute(InsertInto(Sql("XDetail"), {{"ChartSerialNumber", 5},
                                        {"StationNo", "STATION1"},
                                        {"SampleNo", sample},
                                        {"BatchNo", batch}}));
  }
  EXPECT_EQ(clsGeneralWeb::GetBatchNoList(1, 5, "STATION1"), 10);
  EXPECT_EQ(clsGeneralWeb::GetBatchNoList(3, 5, "STATION1"), 30);
  EXPECT_EQ(clsGeneralWeb::GetBatchNoList(1, 6, "STATION1"), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  // A row number beyond the three in the list is an error, unlike a chart without any rows, which
  // gives 0 without a box.
  EXPECT_EQ(clsGeneralWeb::GetBatchNoList(4, 5, "STATION1"), 0);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(LookupTest, GetJobDetailsForChartTakesOverTheKeysOfTheJob) {
  // Lower case still finds machine M1. The key is then replaced by the job's own spelling, while
  // the header keeps the text as it was set.
  engine.SetMachineDesc("m1");
  engine.SetPartNoFromChart("PART1");
  engine.SetProcessDesc("TURN");
  engine.SetWorkOrderNoFromChart("WO1");
  engine.SetJobSerialNo(1);
  engine.GetJobDetailsForChart();
  const ChartJob& job = engine.State().job;
  EXPECT_EQ(job.MachineNo, "M1");
  EXPECT_EQ(job.BatchNo, "B1");
  EXPECT_EQ(job.WorkOrderDate, "2026-03-01");
  EXPECT_EQ(job.StationNo, "STATION1");
  EXPECT_EQ(job.MachineHeader, "m1");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LookupTest, GetJobDetailsForChartSaysSoWhenThereIsNoSuchJob) {
  engine.SetMachineDesc("M2");
  engine.SetJobSerialNo(1);
  engine.GetJobDetailsForChart();
  // A job that is not found leaves the keys that were set, and the batch number stays empty.
  EXPECT_EQ(dialogs.Texts(), QStringList{"No Job selected for plotting the Chart"});
  EXPECT_EQ(engine.State().job.MachineNo, "M2");
  EXPECT_EQ(engine.State().job.BatchNo, "");
  Globals().ChartFormOptionA = true;
  engine.GetJobDetailsForChart();
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(LookupTest, AccessRightsAcceptsTheWantedRightOrFullRights) {
  struct RightCase {
    const char* rights;
    int position;
    const char* wanted;
    bool granted;
  };
  // Positions count from 1, so in "RW" the W is at 2. Position 3 lies past the end and grants only
  // an empty wish. "F" alone grants any of the rights, but position 0 is refused with an error box
  // even then.
  const RightCase cases[] = {
      {"F", 1, "R", true},   {"RW", 2, "W", true}, {"RW", 1, "W", false},
      {"RW", 3, "W", false}, {"RW", 3, "", true},
  };
  for (const RightCase& c : cases) {
    EXPECT_EQ(clsGeneralWeb::AccessRights(c.rights, c.position, c.wanted), c.granted)
        << c.rights << " " << c.position << " " << c.wanted;
  }
  EXPECT_FALSE(clsGeneralWeb::AccessRights("F", 0, "F"));
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(LookupTest, GetMinMaxFromQueryGivesZerosWithoutARow) {
  using Result = std::array<double, 3>;
  // The query has two columns, so the third result stays 0.
  EXPECT_EQ(GetMinMaxFromQuery(Sql("select min(XBar), max(XBar) from JobSample")),
            (Result{10, 10.1, 0}));
  // The grouping is what makes the result empty: without it, min and max over no rows would still
  // return one row of nulls.
  EXPECT_EQ(GetMinMaxFromQuery(Sql("select min(XBar), max(XBar) from JobSample where SampleNo > 5 "
                                   "group by SampleNo")),
            (Result{0, 0, 0}));
}

TEST_F(LookupTest, CompanyNameIsEmptyWithoutARow) {
  EXPECT_EQ(clsGeneralWeb::CompanyName(), "");
  Execute(InsertInto(Sql("Company"), {{"CompanyName", "Acme Gears"}}));
  EXPECT_EQ(clsGeneralWeb::CompanyName(), "Acme Gears");
}

}  // namespace
}  // namespace spc
