/*
 * Checks how Reporting turns an exception into an error box and a default result. Calls nested in
 * one another count as one action, which stays quiet about an unreachable server once it has shown
 * a database failure. Inside a transaction the exception is passed on instead, so that the
 * rollback happens before anything is reported.
 */
#include "shared/reporting.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/error.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ReportingTest = DatabaseTest;

TEST_F(ReportingTest, TheErrorBoxShowsNumberDescriptionAndProcedure) {
  // The numbers 0 and 91 are swallowed without a box, whatever their description.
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
  // A failed call gives the empty value of its result type, here 0. For a function that returns
  // nothing, Reporting itself returns whether it succeeded.
  EXPECT_EQ(Reporting("UpdateCpkPpk()", fail), 0);
  EXPECT_FALSE(Reporting("UpdateCpkPpk()", [] { throw std::runtime_error("broken"); }));
  EXPECT_TRUE(Reporting("UpdateCpkPpk()", [] {}));

  // Inside a transaction the error travels on, so that its owner rolls back and reports.
  EXPECT_FALSE(Reporting("SaveReading()", [&] {
    InTransaction([&] {
      Execute(InsertInto(Sql("Machine"), {{"MachineNo", "M1"}}));
      // This inner call shows nothing and lets the error through. The machine inserted just before
      // is therefore rolled back, and the outer call reports under its own name.
      Reporting("", fail);
    });
  }));
  EXPECT_EQ(QueryInt(Sql("select count(*) from Machine")), 0);
  EXPECT_THAT(dialogs.Errors(),
              ElementsAre("11  Division by zero UpdateCpkPpk()", "51  broken UpdateCpkPpk()",
                          "11  Division by zero SaveReading()"));
}

TEST_F(ReportingTest, AnActionThatHasShownADatabaseFailureGoesOnQuietlyWhileTheServerIsAway) {
  const auto lost = [] { throw Error(ErrorNumber::kDatabase, "connection lost"); };
  const auto away = [] { throw ServerUnreachable("connection refused"); };
  Reporting("SaveReading()", [&] {
    EXPECT_FALSE(Reporting("", lost));
    EXPECT_FALSE(Reporting("Reload()", away));
    EXPECT_FALSE(Reporting("DrawChart()", away));
    // Only the unreachable server is kept quiet; a different error in the same action still gets
    // its box.
    Reporting("UpdateCpkPpk()", [] { throw Error(ErrorNumber::kDivisionByZero); });
  });
  // The next action is told again, and once.
  Reporting("cmdRefresh_Click()", [&] {
    // A new outermost call starts with nothing shown, so the first failure is reported and the
    // second is not.
    Reporting("LoadJobData()", away);
    Reporting("DrawChart()", away);
  });
  EXPECT_THAT(dialogs.Errors(),
              ElementsAre("-2147467259  connection lost", "11  Division by zero UpdateCpkPpk()",
                          "-2147467259  connection refused LoadJobData()"));
}

TEST_F(ReportingTest, WhatRunsWhileABoxIsOpenIsAnActionOfItsOwn) {
  const auto away = [] { throw ServerUnreachable("connection refused"); };
  Reporting("SaveReading()", [&] {
    Reporting("", [] { throw Error(ErrorNumber::kDatabase, "connection lost"); });
    QEventLoop box;
    // The timer fires inside box.exec(), while SaveReading() is still running. Its failure is
    // shown although the outer action has already reported one, and the outer action is quiet
    // again afterwards, so Reload() adds no box.
    QTimer::singleShot(0, [&] {
      Reporting("OnTimer()", away);
      box.quit();
    });
    box.exec();
    Reporting("Reload()", away);
  });
  EXPECT_THAT(dialogs.Errors(), ElementsAre("-2147467259  connection lost",
                                            "-2147467259  connection refused OnTimer()"));
}

}  // namespace
}  // namespace spc
