/*
 * Exercises InsertAuditLog against a test database and reads AuditLog back to see what a row
 * holds, when it is written and what a failure costs. The fixture sets the user and screen that
 * the rows carry and turns on WebdashboardFlag, without which no row is written. Later cases cover
 * the limits copied into JobParameterDetails, the wait for a transaction's commit, and statements
 * that fail.
 */
#include "shared/audit.h"

#include <stdexcept>

#include "platform/environment.h"
#include "platform/error.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AuditTest : public DatabaseTest {
 protected:
  AuditTest() {
    Globals().WebdashboardFlag = true;
    // The apostrophe makes the tests that compare whole rows check the quoting of the user name
    // too.
    Globals().LoggedInUser = "o'brien";
    Globals().ScreenName = "KalvestoChart";
  }

  static QStringList AuditRows() {
    return RowsOf(
        Sql("select Tablename, InsUpdDelFlag, TimeStamp, UserId, ScreenName, Code1,"
            " Code2, Code3, Code4, Code5, Code6 from AuditLog"));
  }

  static void ChangeReading() {
    Execute(Sql("update JobReading set Reading = 10.5 where SampleNo = 1 and ReadingSerialNo = 2"));
  }
};

TEST_F(AuditTest, ARowNamesTheChangeTheServerTimeAndTheUser) {
  // Codes fill Code1 onwards by position. The empty third code is stored as NULL but keeps its
  // place, so "2" still lands in Code4.
  InsertAuditLog("JobReading", Change::kUpdate, {"1", "P", "", "2"});
  EXPECT_THAT(
      AuditRows(),
      ElementsAre("JobReading|U|3/5/2026 2:05:09 PM|o'brien|KalvestoChart|1|P|NULL|2|NULL|NULL"));

  Globals().WebdashboardFlag = false;
  InsertAuditLog("JobReading", Change::kDelete, {"1", "P"});
  EXPECT_EQ(AuditRows().size(), 1);
}

TEST_F(AuditTest, AChangedSampleKeepsTheLimitsThenInForce) {
  JobFixture fixture;
  fixture.Readings({9, 10, 11})
      .Parameter({{"UCLXBar", 12.5}, {"LCLXBar", 7.5}, {"Cpk", 1.33}, {"ColorStatus", "G"}});
  const ParameterKey& key = fixture.key();
  // The details row must exist beforehand: the later call fills this row and adds none.
  Execute(InsertInto(Sql("JobParameterDetails"),
                     {{"JobSerialNo", key.job}, {"PartParaCode", key.code}, {"SampleNo", 1}}));
  const auto details = [] {
    return RowsOf(
        Sql("select UCLXBar, LCLXBar, Cpk, LastCp, ColorStatus from JobParameterDetails"));
  };

  // Neither a new sample nor a changed reading copies the limits; the update of JobSample below
  // does.
  InsertAuditLog("JobSample", Change::kInsert, key, {"1"});
  InsertAuditLog("JobReading", Change::kUpdate, key, {"1"});
  EXPECT_THAT(details(), ElementsAre("NULL|NULL|NULL|NULL|NULL"));

  // A limit without a value stays without one; it does not cost the snapshot.
  Execute(Sql("update JobParameter set LastCp = null"));
  InsertAuditLog("JobSample", Change::kUpdate, key, {"1"});
  EXPECT_THAT(details(), ElementsAre("12.5|7.5|1.33|NULL|G"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(AuditTest, InsideATransactionTheRowFollowsTheCommit) {
  JobFixture().Readings({9, 10, 11});
  InTransaction([] {
    ChangeReading();
    InsertAuditLog("JobReading", Change::kUpdate, {"1", "P", "1", "2"});
    // The row is held back while the transaction is open and appears once it has committed.
    EXPECT_THAT(AuditRows(), IsEmpty());
  });
  EXPECT_EQ(AuditRows().size(), 1);

  // The rollback drops the waiting row as well, so the count stays at the one row from before.
  EXPECT_THROW(InTransaction([] {
                 InsertAuditLog("JobReading", Change::kDelete, {"1", "P", "1", "2"});
                 throw std::runtime_error("the change failed");
               }),
               std::runtime_error);
  EXPECT_EQ(AuditRows().size(), 1);
}

TEST_F(AuditTest, AFailedAuditRowIsReportedAndKeepsTheChange) {
  JobFixture().Readings({9, 10, 11});
  // The hook runs ahead of each statement, so only the audit insert fails. By then the reading has
  // been committed, which is why 10.5 survives.
  CurrentEnvironment().before_statement = [](std::string_view statement) {
    if (statement.starts_with("insert into AuditLog")) throw Error(ErrorNumber::kDatabase, "full");
  };
  InTransaction([] {
    ChangeReading();
    InsertAuditLog("JobReading", Change::kUpdate, {"1", "P", "1", "2"});
  });
  EXPECT_THAT(RowsOf(Sql("select Reading from JobReading where ReadingSerialNo = 2")),
              ElementsAre("10.5"));
  EXPECT_THAT(dialogs.Errors(), ElementsAre("-2147467259  full"));
}

// A server that cannot tell the time costs the stamp, not the row.
TEST_F(AuditTest, WithoutTheServersClockTheRowHasTheZeroDate) {
  // The embedded database would take the station's clock; through ODBC the time is asked for with
  // a query, which can fail.
  ReopenThroughOdbc();
  Globals().DatabaseKind = "ORACLE";  // The file has no DUAL.
  InsertAuditLog("JobReading", Change::kDelete, {"1", "P"});
  EXPECT_THAT(AuditRows(),
              ElementsAre("JobReading|D|12/30/1899|o'brien|KalvestoChart|1|P|NULL|NULL|NULL|NULL"));
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
