#include "shared/reporting.h"

#include "platform/error.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ReportingTest = DatabaseTest;

TEST_F(ReportingTest, TheErrorBoxShowsNumberDescriptionAndProcedure) {
  ShowErrorMessage(0, "none", "AddJobs()");
  ShowErrorMessage(91, "Object not set", "AddJobs()");
  EXPECT_THAT(dialogs.shown, IsEmpty());

  ShowErrorMessage(5, "Invalid argument", "AddJobs()");
  ShowErrorMessage(-2147217900, "Syntax error", "");
  ASSERT_EQ(dialogs.shown.size(), 2);
  const Message& box = dialogs.shown[0];
  EXPECT_EQ(box.text, "\r\n5  Invalid argument AddJobs()\r\n");
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.buttons, Buttons::kOk);
  EXPECT_EQ(box.icon, Icon::kNone);
  EXPECT_EQ(dialogs.shown[1].text, "\r\n-2147217900  Syntax error \r\n");
}

TEST_F(ReportingTest, AFailureIsReportedOnceByTheTransactionsOwner) {
  const auto fail = []() -> int { throw Error(ErrorNumber::kDivisionByZero); };
  EXPECT_EQ(Reporting("UpdateCpkPpk()", fail), 0);
  EXPECT_FALSE(Reporting("UpdateCpkPpk()", [] { throw std::runtime_error("broken"); }));
  EXPECT_TRUE(Reporting("UpdateCpkPpk()", [] {}));

  // Inside a transaction the error travels on, so that its owner rolls back and reports.
  EXPECT_FALSE(Reporting("SaveReading()", [&] {
    InTransaction([&] {
      Execute(InsertInto(Sql("Machine"), {{"MachineNo", "M1"}}));
      Reporting("", fail);
    });
  }));
  EXPECT_EQ(QueryInt(Sql("select count(*) from Machine")), 0);
  EXPECT_THAT(dialogs.Errors(),
              ElementsAre("11  Division by zero UpdateCpkPpk()", "51  broken UpdateCpkPpk()",
                          "11  Division by zero SaveReading()"));
}

}  // namespace
}  // namespace spc
