/*
 * Turns the text rows of a host, one list for jobs and one for parameters, into job records filled
 * from the database. Parameters join their job by its number. The tests also cover a job row
 * unknown to the database and a connection that cannot be opened.
 */
#include "model/job_list.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using JobListTest = DatabaseTest;

// The cells after the job number, in the order in which AddJobs reads them.
const QStringList kHeader = {"06:00:00 AM", "2026-03-02", "WO",   "2026-03-01",
                             "B1",          "PART1",      "TURN", "M1"};

QStringList JobRow(const QString& job) { return QStringList{job} + kHeader; }

TEST_F(JobListTest, AddsTheJobsOfAHostWithTheirParametersAndRevisions) {
  JobFixture({1, "P"}).Parameter({{"MonthCpk", 3}, {"CpkCalcFlag", "RBARBYD2"}});
  JobFixture({2, "Q"}).Job({{"SingleSwitch", "Y"}});
  // The number 2.0 still matches job 2, while the parameter row without a job number and the last
  // row of each list add nothing.
  const std::vector<JobRecord> jobs =
      AddJobs({JobRow("1"), JobRow("2"), {}},
              {{"1", "P", "Diameter"}, {"", "X", ""}, {"2.0", "Q", ""}, {"1", "spare", ""}}, false);

  ASSERT_EQ(jobs.size(), 2);
  EXPECT_EQ(jobs[0].JobStartDate, QDate(2026, 3, 2));
  EXPECT_EQ(jobs[0].JobStartTime, "06:00:00 AM");
  EXPECT_EQ(jobs[1].SingleSwitch, "Y");
  ASSERT_EQ(jobs[0].Parameters.size(), 1);
  EXPECT_EQ(jobs[0].Parameters[0].PartParaDescription, "Diameter");
  EXPECT_EQ(jobs[0].Parameters[0].MonthCpk, 3);
  EXPECT_EQ(jobs[0].Parameters[0].CalculationMethod, "RBARBYD2");
  ASSERT_EQ(jobs[1].Parameters.size(), 1);
  EXPECT_EQ(jobs[1].Parameters[0].PartParaCode, "Q");
  // A lone job row is also the last one, so it gives no job.
  EXPECT_THAT(AddJobs({JobRow("1")}, {}, false), IsEmpty());
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(JobListTest, AJobWithoutItsRowEndsTheList) {
  JobFixture({1, "P"});
  const std::vector<JobRecord> jobs =
      AddJobs({JobRow("1"), JobRow("5"), JobRow("1"), {}}, {{"1", "P", ""}, {}}, false);
  // The list keeps a record for each of the three rows, but reading stops at job 5 with one error,
  // so the third stays at its default number 0.
  ASSERT_EQ(jobs.size(), 3);
  EXPECT_EQ(jobs[0].Parameters.size(), 1);
  EXPECT_EQ(jobs[2].JobSerialNo, 0);
  ASSERT_EQ(dialogs.Errors().size(), 1);
  EXPECT_TRUE(dialogs.Errors()[0].endsWith("AddJobs()"));
}

TEST_F(JobListTest, AConnectionThatFailsLeavesNone) {
  OpenConnection("Provider=SQLite;Data Source=" + Path("missing.db"));
  EXPECT_FALSE(Globals().Connection);
  ASSERT_EQ(dialogs.Texts().size(), 2);
  EXPECT_EQ(dialogs.Texts()[0], "DataBase error - connection string");
  EXPECT_FALSE(dialogs.Texts()[1].contains("missing.db"));

  // Opening again after the failure restores the connection.
  OpenConnection(ConnectionString());
  EXPECT_TRUE(Globals().Connection);
}

}  // namespace
}  // namespace spc
