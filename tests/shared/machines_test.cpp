/*
 * Checks the look-up of a machine's description and of its cell, given as code and description
 * joined by " || ". Missing data gives empty text without a message, while a failed query gives
 * empty text and a report.
 */
#include "shared/machines.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using MachinesTest = DatabaseTest;

TEST_F(MachinesTest, AMachineGivesItsDescriptionAndItsCell) {
  JobFixture();
  Execute(Sql("insert into Location (LocationCode) values ('BAY 2')"));
  Execute(Sql("insert into Machine (MachineNo, LocationCode) values ('O''Neil''s', 'BAY 2')"));
  Execute(
      Sql("insert into Machine (MachineNo, Description, LocationCode) values ('M9', 'Mill',"
          " 'NOWHERE')"));
  struct Case {
    const char* machine;
    const char* description;
    const char* location;
  };
  // Machine numbers match without regard to case. A cell without a description keeps the
  // separator, and a code absent from Location gives nothing at all.
  for (const Case& c :
       {Case{"M1", "Lathe", "CELL1 || Cell one"}, Case{"m1", "Lathe", "CELL1 || Cell one"},
        Case{"O'Neil's", "", "BAY 2 || "}, Case{"M9", "Mill", ""}, Case{"NONE", "", ""}}) {
    EXPECT_EQ(GetMachineDescription(c.machine), c.description) << c.machine;
    EXPECT_EQ(GetMachineLocation(c.machine), c.location) << c.machine;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MachinesTest, AFailedLookUpIsReportedAndGivesNothing) {
  // Without a connection both look-ups fail, and each reports for itself.
  Globals().Connection.reset();
  EXPECT_EQ(GetMachineDescription("M1"), "");
  EXPECT_EQ(GetMachineLocation("M1"), "");
  EXPECT_EQ(dialogs.Errors().size(), 2);
}

}  // namespace
}  // namespace spc
