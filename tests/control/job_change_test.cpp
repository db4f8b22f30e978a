// Another job comes due while the operator is in the middle of a reading on a monitor that pages
// through two jobs: what the operator confirms lands on the job it was typed for, and the change
// follows.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>
#include <utility>

#include "controlchart/ocx_control_chart.h"
#include "support/control_timers.h"
#include "support/grid_typing.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Jobs 1 (parameter A) and 2 (parameter B) with one sample each, specification 6 to 16 and mean
// limits 8 to 12, on a manned station, which asks before it takes a reading beyond the
// specification.
class JobChangeTest : public DatabaseTest {
 protected:
  JobChangeTest() {
    for (const ParameterKey& key : {ParameterKey{1, "A"}, ParameterKey{2, "B"}}) {
      JobFixture(key).Parameter({{"LCLXBar", 8}, {"UCLXBar", 12}}).Sample({10, 10.1, 9.9});
    }
    Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
  }

  // Shows job 1 and starts paging automatically every 10 seconds.
  void Show() {
    SetUsualHostSettings(chart, ConnectionString(), 1, "A");
    chart.SetCallingForm("frmMonitor");
    chart.SetForAutoScroll(true);
    chart.SetForAutoScrollJobs("1;A,2;B");
    chart.SetDatabase("SQLITE");
    chart.findChild<QCheckBox*>("ChkAutomaticRefresh")->setChecked(true);
    FireTimer(chart, "TmrAutoScroll");  // Starts counting the period.
  }

  // The period passes and the slide to the next job runs out.
  void PageOn() {
    now = now.addSecs(11);
    FireTimer(chart, "TmrAutoScroll");
    now = now.addSecs(1);
    FireTimer(chart, "TmrSlide");
  }

  // The parameter on show.
  QString Shown() const {
    return chart.findChild<QLabel*>("lblParameterBottom")->text().section(' ', -1);
  }
  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }

  static QStringList ReadingsOf(double value) {
    return RowsOf(
        Sql("select JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo from JobReading "
            "where Reading = {}",
            value));
  }

  OcxControlChart chart;
};

TEST_F(JobChangeTest, AReadingAcceptedInItsBoxIsStoredForTheJobItWasTypedFor) {
  struct Change {
    const char* name;
    std::function<void()> in_the_box;
    std::function<void()> afterwards;
  };
  const Change changes[] = {
      {"the carousel pages on", [this] { PageOn(); }, [this] { PageOn(); }},
      {"the host sets another job",
       [this] {
         chart.SetJobSerialNo(2);
         chart.SetParameterCodes("B");
         chart.SetDatabase("SQLITE");
       },
       [this] { FireTimer(chart, "TmrJobChange"); }},
  };
  // What waits runs when the test says so, however slow the run: not in a pass of the event loop
  // before the shown job is read.
  const HeldTimer held(chart, "TmrJobChange");
  KeepDatabase();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    RestoreDatabase();
    dialogs.shown.clear();
    Show();
    bool made = false;
    dialogs.while_open = [&] {
      if (!std::exchange(made, true)) change.in_the_box();
    };
    TypeIntoGrid(Grid(), "26");
    dialogs.while_open = nullptr;
    EXPECT_THAT(ReadingsOf(26), ElementsAre("1|A|2|1"));
    EXPECT_THAT(RowsOf(Sql("select JobSerialNo, PartParaCode, SampleNo, Trend from "
                           "CorrectiveAction")),
                ElementsAre("1|A|2|0"));
    EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Specification Limits! Accept?"));
    EXPECT_EQ(Shown(), "A");
    change.afterwards();
    EXPECT_EQ(Shown(), "B");
  }
}

TEST_F(JobChangeTest, TheCarouselWaitsForAHalfTypedReading) {
  Show();
  QTest::keyClick(&Grid(), '1');
  QLineEdit* editor = CellEditor(Grid());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "0.05");
  PageOn();
  EXPECT_EQ(Shown(), "A");
  ASSERT_EQ(CellEditor(Grid()), editor);
  EXPECT_EQ(editor->text(), "10.05");

  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_THAT(ReadingsOf(10.05), ElementsAre("1|A|2|1"));
  PageOn();
  EXPECT_EQ(Shown(), "B");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// The settings are the thread's: a user logged in through a second control of the form waits
// for the reading half typed on the first, which is stored under the user it was typed by.
TEST_F(JobChangeTest, AReadingHalfTypedKeepsItsUserWhenAnotherControlTakesTheNextOne) {
  chart.SetLoggedInUser("ALICE");
  Show();
  OcxControlChart second;
  SetUsualHostSettings(second, ConnectionString(), 2, "B");
  second.SetDatabase("SQLITE");
  QTest::keyClick(&Grid(), '1');
  QLineEdit* editor = CellEditor(Grid());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "0.05");
  chart.SetLoggedInUser("BOB");
  second.SetLoggedInUser("BOB");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_THAT(RowsOf(Sql("select Operator from JobReading where Reading = 10.05")),
              ElementsAre("ALICE"));
  FireTimer(second, "TmrJobChange");
  FireTimer(chart, "TmrJobChange");
  EXPECT_EQ(Globals().LoggedInUser, "BOB");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// What is typed into the e-mail panel or a comment of the red lining stays there: the carousel
// pages on once the panel is left. Paging on under it, the refresh gave the grid the keys, and the
// rest of the text with its Enter was stored as a reading of job 2.
TEST_F(JobChangeTest, TheCarouselWaitsForTheMailAndTheRedLining) {
  struct Panel {
    const char* name;
    const char* button;
    std::function<void()> leave;
  };
  const Panel panels[] = {
      {"the e-mail panel", "cmdEmail",
       [this] { QTest::mouseClick(chart.findChild<QPushButton*>("cmdExit"), Qt::LeftButton); }},
      {"the red lining", "cmdRedLining", [this] { chart.findChild<QAction*>("Exit")->trigger(); }},
  };
  Show();
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chart));
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.name);
    QTest::mouseClick(chart.findChild<QPushButton*>(panel.button), Qt::LeftButton);
    if (panel.button == std::string("cmdRedLining"))
      chart.findChild<QAction*>("Comment")->trigger();
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    QTest::keyClicks(typing, "Gap 1");
    PageOn();
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(QApplication::focusWidget(), typing);
    QTest::keyClicks(QApplication::focusWidget(), "0.05");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_THAT(RowsOf(Sql("select Reading from JobReading where SampleNo = 2")), IsEmpty());
    panel.leave();
    PageOn();
    EXPECT_EQ(Shown(), "B");
    PageOn();
    EXPECT_EQ(Shown(), "A");
  }
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// The history flag set while the reading's question is open waits for it: the reading is stored
// and shown with the figures of the live job, and the next key opens the next cell.
TEST_F(JobChangeTest, TheHistoryFlagSetDuringAReadingsQuestionWaitsForIt) {
  const HeldTimer retry(chart, "TmrJobChange");
  Show();
  bool made = false;
  dialogs.while_open = [&] {
    if (!std::exchange(made, true)) chart.SetHistoryJob(true);
  };
  TypeIntoGrid(Grid(), "26");
  dialogs.while_open = nullptr;
  EXPECT_THAT(ReadingsOf(26), ElementsAre("1|A|2|1"));
  EXPECT_THAT(chart.findChild<QLabel*>("lblMaxValue")->text().toStdString(),
              testing::StartsWith("26"));
  QTest::keyClick(&Grid(), '1');
  ASSERT_NE(CellEditor(Grid()), nullptr);
  QTest::keyClick(CellEditor(Grid()), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Globals().HistoryJob);
  FireTimer(chart, "TmrJobChange");
  EXPECT_TRUE(Globals().HistoryJob);
}

// After a step of the carousel nothing of the job before stays: the readout of its point goes, and
// the open formula panel gives the formulas of the job now shown, inspected in full.
TEST_F(JobChangeTest, AfterAStepTheReadoutGoesAndTheFormulasAreThoseOfTheJobShown) {
  Execute(Sql("update JobParameter set CentPercentInspInd = 'Y' where JobSerialNo = 2"));
  Show();
  for (const char* reading : {"10", "10.1", "9.9"}) TypeIntoGrid(Grid(), reading);
  auto& readout = *chart.findChild<QLabel*>("lblReadingToolTip");
  QTest::mouseClick(chart.findChild<QWidget*>("pctCanvas4"), Qt::LeftButton, {},
                    FindPoint(chart, "   Sample No :  1"));
  ASSERT_FALSE(readout.isHidden());
  chart.findChild<QPushButton*>("CmdFormula")->click();
  const auto& formula = *chart.findChild<QLabel*>("lblFormula");
  EXPECT_THAT(formula.text().toStdString(), HasSubstr("Cpk = "));
  PageOn();
  ASSERT_EQ(Shown(), "B");
  EXPECT_TRUE(readout.isHidden());
  EXPECT_THAT(formula.text().toStdString(), HasSubstr("Ppk = min (Ppl, Ppu)"));
  EXPECT_THAT(formula.text().toStdString(), Not(HasSubstr("Cp")));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// The rows of job 2 that the host hands over on a shown control are loaded whole and shown: the
// next reading typed goes into the job's open sample.
TEST_F(JobChangeTest, JobsHandedOverOnAShownControlAreLoadedAndShown) {
  Show();
  TextTable details = {
      {"2", "06:00:00 AM", "3/2/2026", "WO2", "3/1/2026", "B1", "PART1", "TURN", "M1"}, {}};
  TextTable parameters = {{"2", "B", "Diameter B"}, {}};
  chart.AddJobs(details, parameters);
  EXPECT_EQ(Shown(), "B");
  TypeIntoGrid(Grid(), "10.05");
  EXPECT_THAT(ReadingsOf(10.05), ElementsAre("2|B|2|1"));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

}  // namespace
}  // namespace spc
