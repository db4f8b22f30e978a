/*
 * Checks how machine events are looked up from event remarks and how an event's status follows
 * from its details. The tests write rows directly, call the static methods of clsGeneralWeb, and
 * compare the returned numbers or the stored rows. ParseQuotedCodes is also tested on its own,
 * because the lookup over several parameters takes its codes as quoted text.
 */
#include "details/machine_event_status.h"

#include "controlchart/cls_general_web.h"
#include "platform/error.h"
#include "shared/query.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using MachineEventTest = DatabaseTest;

void WriteRemark(const QString& code, int sample_no, int reading_serial_no, int sr_no,
                 const char* machine_event = "Y") {
  Execute(InsertInto(Sql("EventRemarks"), {{"JobSerialNo", 1},
                                           {"PartParaCode", code},
                                           {"SampleNo", sample_no},
                                           {"ReadingSerialNo", reading_serial_no},
                                           {"SrNo", sr_no},
                                           {"MachineEvent", machine_event}}));
}

TEST_F(MachineEventTest, ListsTheEventsOfASampleOrOfOneOfItsReadings) {
  bool no_event = false;
  EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(1, "P", 4, 0, no_event, false), IsEmpty());
  EXPECT_TRUE(no_event);

  // Reading 0 stands for the whole sample. Event 7 is on two readings and so is listed twice when
  // the last argument is false, while reading 2 alone gives 7 and 9. Event 11 is left out because
  // its MachineEvent is N.
  WriteRemark("P", 4, 1, 7);
  WriteRemark("P", 4, 2, 7);
  WriteRemark("P", 4, 2, 9);
  WriteRemark("P", 4, 3, 11, "N");
  WriteRemark("O'Neil", 4, 1, 12);
  EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(1, "P", 4, 0, no_event, false),
              ElementsAre("7", "7", "9"));
  EXPECT_FALSE(no_event);
  EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(1, "P", 4, 2, no_event, false),
              ElementsAre("7", "9"));
  // Over several parameters each event comes once.
  EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(1, "P", 4, 0, no_event, true),
              UnorderedElementsAre("7", "9"));
  // The codes come already quoted here, with the apostrophe of O'Neil doubled, whereas the call
  // above passes P bare with reading 0. Reading 1 holds event 7 for P and event 12 for O'Neil.
  EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(1, "'P', 'O''Neil'", 4, 1, no_event, true),
              UnorderedElementsAre("7", "12"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(MachineEventTest, AListThatIsNotOfQuotedCodesShowsTheErrorBoxAndRunsNoStatement) {
  WriteRemark("P", 4, 1, 7);
  // Forgets the insert above, so that the list shows only what the lookup runs.
  statements.clear();
  bool no_event = false;
  EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(1, "P', 1) or (1 = 1", 4, 0, no_event, true),
              IsEmpty());
  EXPECT_TRUE(no_event);
  EXPECT_THAT(statements, IsEmpty());
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(ParseQuotedCodes(" 'A' ,'B''C'"), ElementsAre("A", "B'C"));
  // In turn: a code without quotes, a comma with nothing after it, two codes without a comma, and
  // a quote left open.
  for (const char* malformed : {"'A', B", "'A',", "'A' 'B'", "'A"}) {
    EXPECT_THROW(ParseQuotedCodes(malformed), Error) << malformed;
  }
}

TEST_F(MachineEventTest, AnEventStaysOpenWhileOneOfItsDetailsIs) {
  for (const int sr_no : {1, 2, 3}) {
    Execute(InsertInto(Sql("MachineEvent"), {{"SrNo", sr_no}, {"Status", "N"}}));
  }
  // Event 1 gets one open and one closed detail, event 2 only a closed one, and event 3 none.
  // Since every master starts at N, a Y below must come from the update, and event 3 shows that
  // having no details counts as closed.
  Execute(InsertInto(Sql("MachineEventDetail"),
                     {{"SrNo", 1}, {"JobSerialNo", 1}, {"PartParaCode", "P"}, {"Status", "N"}}));
  Execute(InsertInto(Sql("MachineEventDetail"),
                     {{"SrNo", 1}, {"JobSerialNo", 1}, {"PartParaCode", "Q"}, {"Status", "Y"}}));
  Execute(InsertInto(Sql("MachineEventDetail"),
                     {{"SrNo", 2}, {"JobSerialNo", 1}, {"PartParaCode", "P"}, {"Status", "Y"}}));
  for (const int sr_no : {1, 2, 3}) clsGeneralWeb::UpdateMachineEventMaster(0, sr_no, "");
  EXPECT_THAT(RowsOf(Sql("select SrNo, Status from MachineEvent order by SrNo")),
              ElementsAre("1|N", "2|Y", "3|Y"));
}

}  // namespace
}  // namespace spc
