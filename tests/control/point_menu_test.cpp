// Clicks on the control's chart: the readout of a point, and the remark and deletion of its menu.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "support/control_probe.h"
#include "support/control_timers.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/statement_faults.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class PointMenuTest : public DatabaseTest {
 protected:
  void Show(const QString& code = "P") {
    ShowToAnAdministrator(chart, ConnectionString(), {.codes = code});
  }

  QWidget& Canvas() { return *chart.findChild<QWidget*>("pctCanvas4"); }
  QLabel& Readout() { return *chart.findChild<QLabel*>("lblReadingToolTip"); }
  QMenu& Menu() { return *chart.findChild<QMenu*>("mnuSampleRemark"); }
  QAction& Entry(const char* name) { return *chart.findChild<QAction*>(name); }

  QPoint Find(const QString& caption) { return FindPoint(chart, caption); }
  void Choose(QPoint at, const char* entry) { ChoosePointMenuEntry(chart, at, entry); }

  // Four samples (10, 10.24) with two decimals, the limits worked out again every `block` samples.
  static JobFixture FourSamplesInBlocksOf(int block) {
    JobFixture job;
    job.Parameter({{"SampleSize", 2},
                   {"PrecisionInd", 1},
                   {"RepetativeReCalc", "Y"},
                   {"RecalcLimitAfterSamples", block}});
    for (int k = 0; k < 4; ++k) job.Sample({10, 10.24});
    return job;
  }

  // The X-bar and range limits the job parameter stores, and its S limits after them.
  static QStringList StoredLimits() {
    return RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr from JobParameter"));
  }
  static QStringList StoredLimitsWithS() {
    return RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter"));
  }

  static QStringList JobRows() {
    return RowsOf(Sql("select * from JobSample order by SampleNo")) +
           RowsOf(Sql("select * from JobReading order by SampleNo, ReadingSerialNo")) +
           RowsOf(Sql("select * from CorrectiveAction")) +
           RowsOf(Sql("select * from EventRemarks")) +
           RowsOf(Sql("select Cp, Cpk, Pp, Ppk, LastCpk from JobParameter"));
  }

  // The samples of the points that the chart on show plots, one a point.
  std::vector<int> PlottedSamples() const {
    std::vector<int> samples;
    if (const HoverSlot* points = ControlProbe(chart).Engine().upper_hover.Slot(kChartSlot)) {
      for (const auto& [position, point] : points->written()) samples.push_back(point.sample_no);
    }
    return samples;
  }

  // Left of the middle of the point at `position`, nearer to it than to the point before it, and
  // within its marker: where the box of the point before it reaches on a crowded chart.
  QPoint OnMarkersEdge(std::size_t position) const {
    const HoverSlot& points = *ControlProbe(chart).Engine().upper_hover.Slot(kChartSlot);
    const auto middle = [&](std::size_t at) {
      const HoverBox& box = points.at(at).box;
      return QPointF((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    };
    constexpr double kInsideMarker = 40;  // Twips; a marker's radius is 50.
    const auto before = points.written().find(position);
    double offset = kInsideMarker;
    if (before != points.written().begin()) {
      offset =
          std::min(offset, 0.4 * (middle(position).x() - middle(std::prev(before)->first).x()));
    }
    return ControlProbe(chart).CanvasPixel(middle(position) - QPointF(offset, 0));
  }

  static constexpr int kChartSlot = 4;  // That of the chart's canvas.
  OcxControlChart chart;
};

class SampleOfFiveTest : public PointMenuTest {
 protected:
  SampleOfFiveTest() {
    JobFixture job;
    job.Parameter({{"SampleSize", 5}, {"LSLValue", 0}, {"USLValue", 30}});
    for (int i = 0; i < 6; ++i) job.Sample({10, 10.5, 11, 11.5, 12});
    job.Sample({12.1, 12.3, 12.5, 12.7, 12.9});
    Show();
  }
};

TEST_F(SampleOfFiveTest, ALeftClickShowsTheSampleItsReadingsAndItsOperator) {
  const QPoint at = Find("   Sample No :  7");
  const QString text = Readout().text();
  EXPECT_THAT(text.toStdString(),
              StartsWith("   Sample No :  7" + std::string(15, ' ') + "XBar : 12.5\n    Date : "));
  EXPECT_THAT(text.toStdString(),
              HasSubstr("\n    Readings\n" + std::string(58, '-') +
                        "\n    12.1\n    12.3\n    12.5\n    12.7\n    12.9\n"));
  EXPECT_THAT(text.toStdString(), HasSubstr("Operator : "));
  EXPECT_TRUE(chart.rect().contains(Readout().geometry()));
  const auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  EXPECT_EQ(grid.item(grid.rowCount() - 1, grid.currentColumn())->text(), "7");
  // Moving over the point shows nothing by itself; a click beside every point hides the readout.
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, {1, 1});
  QTest::mouseMove(&Canvas(), at);
  EXPECT_TRUE(Readout().isHidden());
}

// A parameter measured in degrees, with the angle display that the chart tables switch on once
// they have met such a unit.
class AnglePointTest : public PointMenuTest {
 protected:
  AnglePointTest() {
    Execute(
        Sql("insert into UnitOfMeasurement (UomCode, UOMDescription) values ('ANG', 'Degree')"));
    JobFixture().Parameter({{"UomCode", "ANG"}}).Sample({12.75, 12.5, 12.25}).Sample({12, 12, 12});
    Globals().AngleUnitFlag = true;
  }

  void ShowChart(const char* menu_entry) {
    Show();
    Entry(menu_entry).trigger();
  }

  // The first lines of the labels of the points drawn, in their order.
  std::vector<QString> FirstLines() const {
    std::vector<QString> lines;
    if (const HoverSlot* points = ControlProbe(chart).Engine().upper_hover.Slot(kChartSlot)) {
      for (const auto& [position, point] : points->written()) {
        lines.push_back(point.label.section("\r\n", 0, 0));
      }
    }
    return lines;
  }
};

TEST_F(AnglePointTest, TheReadoutListsTheReadingsAlsoInMinutesAndSeconds) {
  Show();
  Find("   Sample No :  1");
  EXPECT_THAT(Readout().text().toStdString(), HasSubstr("\n    12.25  ->  12\u00b0 15' 0\"\n"));
}

// Drawn by the host's refresh, before any click on the chart. The window's first point has its
// degrees one blank further off than the others.
TEST_F(AnglePointTest, EveryPointOfTheXBarFamilyIsLabelledInMinutesAndSecondsFromTheStart) {
  const QString means[] = {"12.5  ->  12\u00b0 30' 0\"", "12  -> 12\u00b0 0' 0\""};
  const QString readings[] = {"12.75  ->  12\u00b0 45' 0\"", "12.5  -> 12\u00b0 30' 0\"",
                              "12.25  -> 12\u00b0 15' 0\"",  "12  -> 12\u00b0 0' 0\"",
                              "12  -> 12\u00b0 0' 0\"",      "12  -> 12\u00b0 0' 0\""};
  for (const char* entry : {"mnuXBarR", "mnuXBarS", "mnuMedianchart", "mnuXMRChart"}) {
    SCOPED_TRACE(entry);
    ShowChart(entry);
    if (entry == std::string("mnuXMRChart")) {
      EXPECT_THAT(FirstLines(), ElementsAreArray(readings));
    } else {
      EXPECT_THAT(FirstLines(), ElementsAreArray(means));
    }
  }
}

// A left click shows the readout; the chart drawn again after it, a right click on the same point
// takes the point's value from its label.
TEST_F(AnglePointTest, ARightClickAfterTheReadoutTakesThePointsValueOnEveryChart) {
  // The charts of the menu are offered, none of them pre-control.
  JobFixture().Plan({{"Chart", "22212212"}});
  struct Case {
    const char* entry;
    const char* locale;
    double first_value;
    bool point_entries;  // Remark and deletion are offered.
  };
  for (const Case& c :
       {Case{"mnuXBarR", "en_US", 12.5, true}, Case{"mnuXBarR", "de_DE", 12.5, true},
        Case{"mnuXBarS", "en_US", 12.5, false}, Case{"mnuMedianchart", "en_US", 12.5, false},
        Case{"mnuXMRChart", "en_US", 12.75, true}, Case{"mnuXChart", "en_US", 12.75, true}}) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.locale);
    QLocale::setDefault(QLocale(c.locale));
    ShowChart(c.entry);
    const QPoint at = PointOnCanvas(chart, 0);
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(Readout().isHidden());
    Entry(c.entry).trigger();
    QTest::mouseClick(&Canvas(), Qt::RightButton, {}, at);
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
    EXPECT_EQ(ControlProbe(chart).Engine().clicked.ReadingMouseDn, c.first_value);
    EXPECT_EQ(Entry("mnuAddRemark").isVisible(), c.point_entries);
    EXPECT_EQ(Entry("mnuDeleteReading").isVisible(), c.point_entries);
    Menu().hide();
  }
}

TEST_F(SampleOfFiveTest, EveryReadoutStaysInsideTheControl) {
  // The last point stands at the right edge of the chart.
  Find("   Sample No :  7");
  const QRect shown = Readout().geometry();
  chart.resize(640, 480);
  QCoreApplication::processEvents();
  Find("   Sample No :  7");
  EXPECT_TRUE(chart.rect().contains(Readout().geometry())) << shown.width();
}

TEST_F(SampleOfFiveTest, TheMenuOffersRemarkAndDeletionByRole) {
  const QPoint at = Find("   Sample No :  2");
  struct Case {
    QString role;
    int add_delete_menu;
    bool remark_shown, remark_enabled, delete_shown, delete_enabled;
  };
  for (const Case& c :
       {Case{"OPER", 0, true, true, true, false}, Case{"OPER", 1, true, true, true, false},
        Case{"oper", 1, true, true, true, false}, Case{"OPER ", 1, true, true, true, false},
        Case{" Oper", 1, true, true, true, false}, Case{"ADMIN", 1, true, true, true, true},
        Case{"ADMIN", 0, false, false, false, false}}) {
    chart.SetRoleID(c.role);
    chart.SetVisibleAddDeleteMenu(c.add_delete_menu);
    chart.SetDatabase("SQLITE");
    QTest::mouseClick(&Canvas(), Qt::RightButton, {}, at);
    const QString what = c.role + QString::number(c.add_delete_menu);
    EXPECT_EQ(Entry("mnuAddRemark").isVisible(), c.remark_shown) << what.toStdString();
    EXPECT_EQ(Entry("mnuAddRemark").isEnabled(), c.remark_enabled) << what.toStdString();
    EXPECT_EQ(Entry("mnuDeleteReading").isVisible(), c.delete_shown) << what.toStdString();
    EXPECT_EQ(Entry("mnuDeleteReading").isEnabled(), c.delete_enabled) << what.toStdString();
    EXPECT_TRUE(Readout().isHidden());
    Menu().hide();
  }
  // Beside every point there is nothing to remark on or to delete.
  QTest::mouseClick(&Canvas(), Qt::RightButton, {}, {1, 1});
  EXPECT_FALSE(Entry("mnuAddRemark").isVisible());
  EXPECT_FALSE(Entry("mnuDeleteReading").isVisible());
}

TEST_F(SampleOfFiveTest, ARemarkIsStoredAsTypedChangedAndClearedButCancelChangesNothing) {
  Globals().WebdashboardFlag = true;
  Execute(
      Sql("insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
          "SrNo, Remarks, MachineEvent) values (1, 'P', 2, 0, 7, 'EV1', 'Y')"));
  const QPoint at = Find("   Sample No :  2");
  const QString typed = "it's \"odd\"\r\n<b>bold</b>";
  dialogs.typed = {typed};
  Choose(at, "mnuAddRemark");
  const Sql remarks("select Remarks, MachineEvent, Reading from EventRemarks order by SrNo");
  EXPECT_THAT(RowsOf(remarks), ElementsAre(typed + "|N|11", "EV1|Y|NULL"));
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, at);
  EXPECT_THAT(Readout().text().toStdString(), HasSubstr("Remarks - it's \"odd\"\n<b>bold</b>"));
  EXPECT_EQ(Readout().textFormat(), Qt::PlainText);

  dialogs.typed = {std::nullopt};
  Choose(at, "mnuAddRemark");
  EXPECT_EQ(dialogs.prompts.back().text, "Change the remarks");
  EXPECT_EQ(dialogs.prompts.back().initial, typed);
  dialogs.typed = {"  "};
  Choose(at, "mnuAddRemark");
  EXPECT_THAT(RowsOf(remarks), ElementsAre("EV1|Y|NULL"));
  EXPECT_THAT(RowsOf(Sql("select Tablename, InsUpdDelFlag, Code3, Code4 from AuditLog")),
              ElementsAre("EventRemarks|I|2|0", "EventRemarks|D|2|0"));
}

TEST_F(SampleOfFiveTest, NoAnswerChangesARowAndAFailingStatementLeavesTheDeletionWholeOrUndone) {
  Globals().WebdashboardFlag = true;
  Execute(
      Sql("insert into CorrectiveAction (JobSerialNo, PartParaCode, SampleNo, Trend, "
          "CorrectiveAction, CorrectiveActionTakenDate) values (1, 'P', 2, 1, 'Reset', "
          "'2026-03-02')"));
  Execute(
      Sql("insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
          "Remarks) values (1, 'P', 2, 0, 'Chip')"));
  const QStringList before = JobRows();
  const QPoint at = Find("   Sample No :  2");
  const std::vector<int> all = PlottedSamples();
  ASSERT_EQ(all, (std::vector{1, 2, 3, 4, 5, 6, 7}));
  for (const std::deque<Answer>& answers :
       {std::deque{Answer::kNo}, std::deque{Answer::kYes, Answer::kNo}}) {
    dialogs.answers = answers;
    Choose(at, "mnuDeleteReading");
    EXPECT_EQ(JobRows(), before);
  }
  EXPECT_FALSE(chart.DeleteOperation());
  KeepDatabase();
  const QStringList after_deletion = [&] {
    dialogs.answers = {Answer::kYes, Answer::kYes};
    Choose(at, "mnuDeleteReading");
    return JobRows();
  }();
  EXPECT_TRUE(chart.DeleteOperation());
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")),
              ElementsAre("1", "3", "4", "5", "6", "7"));
  // A failure before the commit leaves every row; one after it, the deletion whole.
  FailEachStatementInTurn(
      dialogs, {.prepare =
                    [&] {
                      RestoreDatabase();
                      chart.SetDatabase("SQLITE");
                      dialogs.answers = {Answer::kYes, Answer::kYes};
                    },
                .write = [&] { Choose(at, "mnuDeleteReading"); },
                .check =
                    [&](const StatementFault& fault) {
                      EXPECT_EQ(JobRows(), fault.after_commit ? after_deletion : before);
                      EXPECT_THAT(SamplesAtOddsWithReadings(), IsEmpty());
                      // The box says what went, and the chart shows what is left.
                      EXPECT_EQ(dialogs.Errors().back().startsWith("Sample 2 was deleted."),
                                fault.after_commit);
                      const std::vector<int> left = {1, 3, 4, 5, 6, 7};
                      EXPECT_EQ(PlottedSamples(), fault.after_commit ? left : all);
                    }});
}

TEST_F(SampleOfFiveTest, AFailureAtAnyStatementOfARemarkIsShownAndLeavesItWholeOrAsItWas) {
  Globals().WebdashboardFlag = true;
  const QPoint at = Find("   Sample No :  2");
  const Sql remarks("select Remarks, Reading from EventRemarks");
  // Writing the first remark, changing it and clearing it, one after the other.
  struct Case {
    QString typed;
    QStringList after;
  };
  for (const Case& c : {Case{"Chip", {"Chip|11"}}, Case{"Burr", {"Burr|11"}}, Case{" ", {}}}) {
    SCOPED_TRACE(c.typed.toStdString());
    const QStringList before = RowsOf(remarks);
    KeepDatabase();
    FailEachStatementInTurn(dialogs, {.prepare =
                                          [&] {
                                            RestoreDatabase();
                                            chart.SetDatabase("SQLITE");
                                            dialogs.typed = {c.typed};
                                          },
                                      .write = [&] { Choose(at, "mnuAddRemark"); },
                                      .check =
                                          [&](const StatementFault& fault) {
                                            EXPECT_EQ(RowsOf(remarks),
                                                      fault.after_commit ? c.after : before);
                                          }});
    EXPECT_EQ(RowsOf(remarks), c.after);
  }
}

TEST_F(SampleOfFiveTest, WithTheShiftKeyAClickShowsTheMachineEventsAlone) {
  Execute(Sql("insert into Parameter values ('EV1', 'MEVENT', 'Tool change')"));
  Execute(
      Sql("insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
          "SrNo, Remarks, MachineEvent, RemarksDate, RemarksTime) values "
          "(1, 'P', 2, 3, 7, 'EV1', 'Y', '2026-03-02', '08:01:30 AM')"));
  const QPoint two = Find("   Sample No :  2");
  const QPoint three = Find("   Sample No :  3");
  QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::ShiftModifier, two);
  EXPECT_EQ(Readout().text(),
            "    Event Date : 02-Mar-2026    08:01:30 AM\n    Machine Event : Tool change\n\n");
  QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::ShiftModifier, three);
  EXPECT_TRUE(Readout().isHidden());
}

TEST_F(SampleOfFiveTest, NumberedComponentsCannotBeDeleted) {
  chart.SetComponentNoo(true);
  Execute(Sql("update JobReading set BatchNo = '7'"));
  const QStringList before = JobRows();
  Choose(Find("   Sample No :  2"), "mnuDeleteReading");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Cannot Delete,Component No. is assigned"));
  EXPECT_EQ(JobRows(), before);
}

// The control stores its readings with an empty batch number when components are numbered.
TEST_F(SampleOfFiveTest, AnEmptyOrMissingBatchNumberIsNoComponentNumber) {
  chart.SetComponentNoo(true);
  Execute(Sql("update JobReading set BatchNo = '' where SampleNo < 4"));
  Execute(Sql("update JobReading set BatchNo = null where SampleNo >= 4"));
  dialogs.answers = {Answer::kNo};
  Choose(Find("   Sample No :  2"), "mnuDeleteReading");
  EXPECT_THAT(dialogs.FirstLines(), ElementsAre("Are you sure you want to delete this sample?"));
}

// The readings of a sample share its time, stored in the control's form or in another writer's;
// each point of the X chart finds its own reading: the readout shows its remark, and a remark
// added from its menu is the reading's.
TEST_F(PointMenuTest, OnTheXChartEachReadingOfASampleShowsItsOwnRemark) {
  struct Form {
    const char* date;
    const char* time;
  };
  for (const Form form : {Form{"2026-03-02", "08:01:00 AM"}, Form{"2026-03-02", "14:05:09"},
                          Form{"2026-03-02", "2:05:09 PM"}, Form{"3/2/2026", "08:01:00 AM"},
                          Form{"2026/03/02", "8:01:00"}}) {
    SCOPED_TRACE(std::string(form.date) + " " + form.time);
    Execute(Sql("delete from JobSample"));
    Execute(Sql("delete from JobReading"));
    Execute(Sql("delete from EventRemarks"));
    JobFixture().Sample({10, 11, 12}).Sample({11, 12, 13});
    Execute(Sql("update JobReading set ReadingDate = {}, ReadingTime = {} where SampleNo = 2",
                QString(form.date), QString(form.time)));
    Execute(
        Sql("insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
            "Remarks) values (1, 'P', 2, 2, 'Burr')"));
    Execute(Sql("update WoQapParameter set Chart = '22222'"));
    Show();
    Entry("mnuXChart").trigger();
    Find("Reading No. : 5");
    EXPECT_THAT(Readout().text().toStdString(), StartsWith("Reading No. : 5\n    Reading : 12\n"));
    EXPECT_THAT(Readout().text().toStdString(), HasSubstr("Remarks - Burr"));
    Find("Reading No. : 4");
    EXPECT_THAT(Readout().text().toStdString(), Not(HasSubstr("Burr")));
    dialogs.typed = {"Chip"};
    Choose(Find("Reading No. : 6"), "mnuAddRemark");
    EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Remarks from EventRemarks order by "
                           "ReadingSerialNo")),
                ElementsAre("2|2|Burr", "2|3|Chip"));
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }
}

TEST_F(PointMenuTest, TheMenuOffersTheChartTypesOfThePlan) {
  JobFixture().Sample({10, 11, 12}).Sample({11, 12, 13});
  Execute(Sql("update WoQapParameter set Chart = '22212112'"));
  Show();
  QTest::mouseClick(&Canvas(), Qt::RightButton, {}, {1, 1});
  for (const auto& [entry, offered] :
       {std::pair("mnuXBarR", true), std::pair("mnuXBarS", true), std::pair("mnuHistogram", true),
        std::pair("mnuXChart", true), std::pair("mnuXMRChart", false),
        std::pair("mnuMedianchart", true)}) {
    EXPECT_EQ(Entry(entry).isVisible(), offered) << entry;
  }
  QStringList texts;
  for (const QAction* action : Menu().actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  EXPECT_THAT(texts,
              ElementsAre("Add Remark", "View Remark", "Delete Reading/Sample", "Corrective Action",
                          "X Bar R Chart", "X Bar S Chart", "Histogram", "X Chart", "X-MR Chart",
                          "Median Chart", "P Chart", "np Chart", "U Chart", "CChart"));
  Menu().hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(FindSetting("DefaultChartForSampling"), "XBARR");
}

// The default is the chart that the user ends up with, also when it was picked from the menu. An
// attribute chart picked there is worked out from the station's tables of its kind, the readings
// being counts of defects, and is no default: the next load draws the readings again, also where
// an attribute chart was stored as the default before.
TEST_F(PointMenuTest, AChartTypeChosenFromTheMenuBecomesTheDefault) {
  JobFixture().Sample({0, 1, 0}).Sample({1, 0, 0});
  Execute(Sql("update WoQapParameter set Chart = '22212112'"));
  Show();
  Choose({1, 1}, "mnuXChart");
  EXPECT_EQ(FindSetting("DefaultChartForSampling"), "XCHT");
  const std::array<std::tuple<const char*, const char*, Sql>, 4> choices = {{
      {"mnuPChart", "PCHT", Sql("select PartParaCode, StationNo from PHeader")},
      {"mnuNPChart", "NPCHT", Sql("select PartParaCode, StationNo from NPHeader")},
      {"mnuUChart", "UCHT", Sql("select PartParaCode, StationNo from UHeader")},
      {"mnuCChart", "CCHT", Sql("select PartParaCode, StationNo from CHeader")},
  }};
  for (const auto& [entry, code, header] : choices) {
    Choose({1, 1}, entry);
    EXPECT_EQ(FindSetting("DefaultChartForSampling"), "XCHT") << code;
    EXPECT_THAT(RowsOf(header), ElementsAre("P|STATION1")) << entry;
  }
  for (const char* stored : {"XCHT", "PCHT"}) {
    SaveSetting("DefaultChartForSampling", stored);
    OcxControlChart next;
    ShowToAnAdministrator(next, ConnectionString(), {});
    EXPECT_EQ(ControlProbe(next).Jobs().front().Parameters.front().CurrentChart,
              stored == std::string("XCHT") ? ChartCode::kIndividuals : ChartCode::kXBarR);
    const HoverSlot* points = ControlProbe(next).Engine().upper_hover.Slot(kChartSlot);
    ASSERT_NE(points, nullptr) << stored;
    EXPECT_FALSE(points->written().empty()) << stored;
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(PointMenuTest, ADeletedSampleTakesItsReadingsAndTheIndicesFollow) {
  JobFixture job;
  job.Parameter({{"SampleSize", 2},
                 {"LSLValue", 4},
                 {"USLValue", 16},
                 {"PrecisionInd", 1},
                 {"ServerId", std::nullopt}});
  job.Sample({9, 11}).Sample({20, 24}).Sample({10, 12});
  Show();
  Choose(Find("   Sample No :  2"), "mnuDeleteReading");
  EXPECT_THAT(dialogs.FirstLines(), ElementsAre("Are you sure you want to delete this sample?"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "3"));
  EXPECT_THAT(RowsOf(Sql("select distinct SampleNo from JobReading")), ElementsAre("1", "3"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Pp, Cpk, Ppk from JobParameter")),
              ElementsAre("1.55|1.55|1.42|1.42"));
  EXPECT_THROW(Find("   Sample No :  2"), std::runtime_error);
}

// A hundred samples on one page set the boxes of neighbouring points over each other: a right click
// on any marker names its own sample, reading, time and value in the question, and deletes it.
TEST_F(PointMenuTest, OnACrowdedPageTheQuestionNamesAndDeletesThePointClicked) {
  constexpr int kSamples = 100;
  JobFixture job;
  job.Parameter({{"SampleSize", 2}, {"LSLValue", 0}, {"USLValue", 100}});
  for (int k = 1; k <= kSamples; ++k) job.Sample({10.0 + k, 10.5 + k});
  Execute(Sql("update WoQapParameter set Chart = '22212212'"));
  ShowToAnAdministrator(chart, ConnectionString(), {.page = kSamples});
  const auto minute = [](int k) {
    return QString("02-Mar-2026 %1:%2:00 AM")
        .arg(8 + (k - 1) / 60, 2, 10, QChar('0'))
        .arg((k - 1) % 60, 2, 10, QChar('0'));
  };
  const auto reading = [&](int i) {
    return QString("Sample %1, reading %2 of %3: %4")
        .arg(i / 2 + 1)
        .arg(i % 2 + 1)
        .arg(minute(i / 2 + 1))
        .arg(11 + i / 2 + 0.5 * (i % 2));
  };
  const struct {
    const char* chart;
    std::function<QString(int)> naming;  // Of the point at a position of the chart's records.
  } charts[] = {
      {"mnuXBarR",
       [&](int i) {
         return QString("Sample %1 of %2: %3").arg(i + 1).arg(minute(i + 1)).arg(11.25 + i);
       }},
      {"mnuXChart", reading},
      {"mnuXMRChart", reading},
  };
  for (const auto& c : charts) {
    SCOPED_TRACE(c.chart);
    Choose({1, 1}, c.chart);
    std::vector<std::size_t> positions;
    for (const auto& [position, point] :
         ControlProbe(chart).Engine().upper_hover.Slot(kChartSlot)->written()) {
      positions.push_back(position);
    }
    ASSERT_GE(positions.size(), 55u);
    for (const std::size_t i : positions) {
      dialogs.shown.clear();
      dialogs.answers = {Answer::kNo};
      Choose(OnMarkersEdge(i), "mnuDeleteReading");
      ASSERT_EQ(dialogs.Texts().size(), 1u) << i;
      EXPECT_THAT(dialogs.Texts().front().toStdString(),
                  testing::EndsWith(c.naming(static_cast<int>(i)).toStdString()))
          << i;
    }
  }
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("100"));
  // A reading of a complete sample takes its sample with it.
  dialogs.shown.clear();
  Choose(OnMarkersEdge(2 * kSamples - 4), "mnuDeleteReading");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Are you sure you want to delete this sample?\n" +
                                           reading(2 * kSamples - 4)));
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where SampleNo = 99")), ElementsAre("0"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("99"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Ten samples fit a page of twenty, their thirty readings do not: after the X-MR chart is chosen
// the page back reaches the older readings.
TEST_F(PointMenuTest, AChartOfReadingsChosenFromTheMenuPagesThroughItsReadings) {
  JobFixture job;
  for (int k = 0; k < 10; ++k) job.Sample({10, 11, 12});
  Execute(Sql("update WoQapParameter set Chart = '22212212'"));
  Show();
  auto& previous = *chart.findChild<QPushButton*>("cmdPrev");
  EXPECT_FALSE(previous.isEnabled());
  Choose({1, 1}, "mnuXMRChart");
  ASSERT_TRUE(previous.isEnabled());
  EXPECT_FALSE(chart.findChild<QPushButton*>("cmdNext")->isEnabled());
  previous.click();
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  EXPECT_EQ(grid.item(grid.rowCount() - 1, 1)->text(), "1");
  EXPECT_TRUE(chart.findChild<QPushButton*>("cmdNext")->isEnabled());
}

// A run raised over samples 3 and 4 colours the readings of those samples on the X-MR chart, after
// a homogenised first sample and with two readings to a sample.
TEST_F(PointMenuTest, OnTheXmrChartARaisedRunColoursTheReadingsOfItsSamples) {
  JobFixture job;
  job.Parameter({{"SampleSize", 2},
                 {"LSLValue", 0},
                 {"USLValue", 30},
                 {"LCLXBar", 5},
                 {"UCLXBar", 16},
                 {"UCLr", 5}});
  for (int k = 0; k < 5; ++k) job.Sample({10, 11});
  job.Homogenise(1);
  RaiseTrend(job, 4, 4, "3,4,");
  Execute(Sql("update WoQapParameter set Chart = '22212212'"));
  Show();
  Choose({1, 1}, "mnuXMRChart");
  const QImage shown = chart.findChild<QWidget*>("pctCanvas4")->grab().toImage();
  std::vector<bool> red;
  for (const auto& [position, point] :
       ControlProbe(chart).Engine().upper_hover.Slot(kChartSlot)->written()) {
    // Smoothed at its edge, the marker's middle pixel is not always pure red.
    const QColor middle = shown.pixelColor(PointOnCanvas(chart, position));
    red.push_back(middle.red() > 128 && middle.green() < 64 && middle.blue() < 64);
  }
  EXPECT_THAT(red, ElementsAre(false, false, true, true, true, true, false, false));
}

// The carousel's time comes while the question is open: the sample goes from the job it was chosen
// on, and the next job is shown afterwards.
TEST_F(PointMenuTest, ASampleConfirmedWhileTheCarouselIsDueGoesFromItsOwnJob) {
  JobFixture({1, "P"}).Sample({9, 10, 11}).Sample({10, 11, 12});
  JobFixture({2, "Q"}).Sample({9, 10, 11}).Sample({10, 11, 12});
  chart.SetForAutoScroll(true);
  chart.SetForAutoScrollJobs("1;P,2;Q");
  Show();
  chart.findChild<QCheckBox*>("ChkAutomaticRefresh")->setChecked(true);
  FireTimer(chart, "TmrAutoScroll");
  const QPoint at = Find("   Sample No :  2");
  bool paged = false;
  dialogs.while_open = [&] {
    if (std::exchange(paged, true)) return;
    now = now.addSecs(11);
    FireTimer(chart, "TmrAutoScroll");
    now = now.addSecs(1);
    FireTimer(chart, "TmrSlide");
  };
  Choose(at, "mnuDeleteReading");
  dialogs.while_open = nullptr;
  EXPECT_THAT(dialogs.FirstLines(), ElementsAre("Are you sure you want to delete this sample?"));
  EXPECT_THAT(RowsOf(Sql("select JobSerialNo, SampleNo from JobSample order by 1, 2")),
              ElementsAre("1|1", "2|1", "2|2"));
  EXPECT_THAT(RowsOf(Sql("select distinct JobSerialNo, SampleNo from JobReading order by 1, 2")),
              ElementsAre("1|1", "2|1", "2|2"));
  now = now.addSecs(11);  // The carousel's next tick.
  FireTimer(chart, "TmrAutoScroll");
  now = now.addSecs(1);
  FireTimer(chart, "TmrSlide");
  EXPECT_THAT(chart.findChild<QLabel*>("lblParameterBottom")->text().toStdString(),
              testing::EndsWith("Q"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// What the formulas, the instruments and the log read of the parameter: its last reading and the
// count of its open sample.
TEST_F(PointMenuTest, TheEntryTableFollowsEachDeletion) {
  JobFixture job;
  job.Parameter({{"SampleSize", 5}, {"LSLValue", 0}, {"USLValue", 30}});
  job.Sample({10, 10.5, 11, 11.5, 12}).OpenSample({10.1, 10.2, 10.3});
  Execute(Sql("update WoQapParameter set Chart = '22222'"));
  Show();
  const ControlProbe probe(chart);
  const auto cells = [&] {
    const ParameterEntryRow& row = probe.EntryTable().at(0);
    return row[kLastReadingColumn] + " " + row[kReadingNoColumn];
  };
  ASSERT_EQ(cells(), "10.3 3/5");
  Entry("mnuXChart").trigger();
  for (const auto& [point, shown] : {std::pair("Reading No. : 8", "10.2 2/5"),
                                     {"Reading No. : 7", "10.1 1/5"},
                                     {"Reading No. : 6", "0 0/5"}}) {
    Choose(Find(point), "mnuDeleteReading");
    EXPECT_EQ(cells(), shown) << point;
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The deletion from the menu stores the limits that the recalculation works out: four samples
// (10, 10.24) are left, R-bar 0.24 gives 10.12 +- 1.880 * 0.24 and 3.267 * 0.24, and S-bar
// 0.169706 (each sample's S is 0.24 / sqrt 2), not rounded first, gives 3.267 * 0.169706 and 0.
TEST_F(PointMenuTest, ADeletionFromTheMenuStoresTheLimitsItWorksOut) {
  JobFixture job = FourSamplesInBlocksOf(2);
  job.Sample({10, 11});
  Show();
  Choose(Find("   Sample No :  5"), "mnuDeleteReading");
  EXPECT_THAT(StoredLimitsWithS(), ElementsAre("10.57|9.67|0.78|0|0.55|0"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Three samples left of a block of five keep the stored limits, but where starting limits are
// specified (rounded to two decimals): then the S limits, which have none, are 0.
TEST_F(PointMenuTest, ALimitTheDeletionDoesNotWorkOutKeepsItsStoredValue) {
  JobFixture job = FourSamplesInBlocksOf(5);
  KeepDatabase();
  struct Case {
    Columns stored;
    QString after;
  };
  for (const Case& c : {Case{{{"UCLXBar", 10.5},
                              {"LCLXBar", 9.7},
                              {"UCLr", 1.2},
                              {"LCLr", std::nullopt},
                              {"UCLs", 0.5},
                              {"LCLs", 0.1}},
                             "10.5|9.7|1.2|NULL|0.5|0.1"},
                        Case{{{"UCLr", 1.2},
                              {"UCLs", std::nullopt},
                              {"LCLs", std::nullopt},
                              {"CLCalculateSpecifyInd", "S"},
                              {"UCLInitXbar", 10.456},
                              {"LCLInitXbar", 9.544},
                              {"UCLRInitValue", 0.789},
                              {"LCLRInitValue", 0.004}},
                             "10.46|9.54|0.79|0|0|0"}}) {
    SCOPED_TRACE(c.after.toStdString());
    RestoreDatabase();
    job.Parameter(c.stored);
    Show();
    Choose(Find("   Sample No :  4"), "mnuDeleteReading");
    EXPECT_THAT(StoredLimitsWithS(), ElementsAre(c.after));
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Inspected in full, the limits come from the readings of the first samples that count: those of
// samples 1, 3, 4 and 5 have the mean 10.2 and their samples the mean range 0.25, which give
// 10.2 +- 1.880 * 0.25 and 3.267 * 0.25. The homogenised sample 2 (20, 20) is no part of them.
TEST_F(PointMenuTest, InspectedInFullTheDeletionsLimitsLeaveAHomogenisedSampleOut) {
  JobFixture job;
  job.Parameter({{"SampleSize", 2},
                 {"PrecisionInd", 1},
                 {"CentPercentInspInd", "Y"},
                 {"RepetativeReCalc", "Y"},
                 {"RecalcLimitAfterSamples", 2}});
  job.Sample({10, 10.2}).Sample({20, 20}).Sample({10.1, 10.3}).Sample({10, 10.4});
  job.Sample({10.2, 10.4}).Sample({10, 11}).Homogenise(2);
  Execute(Sql("update WoQapParameter set Chart = '22222'"));
  Show();
  Entry("mnuXChart").trigger();
  Choose(Find("Reading No. : 10\n"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_THAT(StoredLimits(), ElementsAre("10.67|9.73|0.82|0"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// With the limits worked out every two samples, typing a sixth sample stored those of all six
// (X-double-bar 73 / 6, R-bar 3: 12.167 +- 1.023 * 3 and 2.575 * 3). Once it is deleted, five
// samples are left and the last whole multiple is four: the limits are those of samples 1 to 4,
// X-double-bar 12 and R-bar 3.5, as before the sixth was typed, 12 +- 3.5805 and 9.0125, whether
// the parameter is sampled or inspected in full.
class BetweenMultiplesDeletionTest : public PointMenuTest,
                                     public testing::WithParamInterface<const char*> {};

TEST_P(BetweenMultiplesDeletionTest, LeavesTheLimitsOfTheLastWholeMultiple) {
  JobFixture job;
  job.Parameter({{"CentPercentInspInd", GetParam()},
                 {"RepetativeReCalc", "Y"},
                 {"RecalcLimitAfterSamples", 2},
                 {"UCLXBar", 15.236},
                 {"LCLXBar", 9.098},
                 {"UCLr", 7.725},
                 {"LCLr", 0}});
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 14}).Sample({12, 13, 17});
  job.Sample({10, 12, 11}).Sample({13, 14, 15});
  Execute(Sql("update WoQapParameter set Chart = '2222'"));
  Show();
  Entry("mnuXChart").trigger();
  Choose(Find("Reading No. : 18\n"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("5"));
  EXPECT_THAT(StoredLimits(), ElementsAre("15.581|8.42|9.013|0"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SamplingOrInFull, BetweenMultiplesDeletionTest, testing::Values("N", "Y"));

// Limits fixed once on the first two samples (X-double-bar 11.5, R-bar 2, S-bar 1) lose the first
// sample with its deletion: samples 2 and 3 are the first two now, and each later save works out
// the limits from them, X-double-bar 11.5, R-bar 3.5, S-bar 1.8229: 11.5 +- 1.023 * 3.5,
// 2.575 * 3.5 and 2.568 * 1.8229.
TEST_F(PointMenuTest, DeletingOneOfTheSamplesThatFixedTheLimitsFixesThemOnTheFirstSamplesLeft) {
  JobFixture job;
  job.Parameter({{"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 2}});
  Execute(
      Sql("update JobParameter set UCLXBar = 13.546, LCLXBar = 9.454, UCLr = 5.15, LCLr = 0, "
          "UCLs = 2.568, LCLs = 0"));
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 14}).Sample({12, 13, 17});
  job.Sample({10, 12, 11});
  Show();
  Choose(Find("   Sample No :  1"), "mnuDeleteReading");
  EXPECT_THAT(StoredLimitsWithS(), ElementsAre("15.081|7.92|9.013|0|4.681|0"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A sample that another system marked 'y' is as homogenised as one marked 'Y' when the deletion
// counts what is left: two samples of a block of three, so the limits start over from the
// specification (6 to 16, range 0 to 10) in place of the stored ones.
TEST_F(PointMenuTest, ASampleMarkedInLowerCaseLeavesTooFewSamplesForTheLimits) {
  JobFixture job;
  job.Parameter({{"RepetativeReCalc", "N"},
                 {"RecalcLimitAfterSamples", 3},
                 {"CLCalculateSpecifyInd", "C"},
                 {"CheckSpecLmtInd", "S"},
                 {"UCLXBar", 13},
                 {"LCLXBar", 9},
                 {"UCLr", 5},
                 {"LCLr", 0}});
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 11}).Sample({12, 13, 14});
  KeepDatabase();
  for (const char* mark : {"Y", "y"}) {
    SCOPED_TRACE(mark);
    RestoreDatabase();
    Execute(Sql("update JobSample set HomogenizationInd = {} where SampleNo = 3", mark));
    Execute(Sql("update JobReading set HomogenizationInd = {} where SampleNo = 3", mark));
    Show();
    Choose(Find("   Sample No :  4"), "mnuDeleteReading");
    EXPECT_THAT(StoredLimits(), ElementsAre("16|6|10|0"));
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A sample deleted from the X chart while another is open: the open sample counts in no figure.
// The readings 10, 11, 12, 9, 10 and 14 of samples 1 and 3 have s = 1.7888544 about 11, the mean of
// the samples and of the readings alike: Cp 10 / 6s, Cpk 5 / 3s.
class OpenSampleDeletionTest
    : public PointMenuTest,
      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(OpenSampleDeletionTest, LeavesTheOpenReadingsOutOfTheFigures) {
  const auto& [inspection, indices] = GetParam();
  JobFixture job;
  job.Parameter({{"CentPercentInspInd", inspection}});
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 14}).OpenSample({15});
  Execute(Sql("update WoQapParameter set Chart = '22222'"));
  Show();
  Entry("mnuXChart").trigger();
  Choose(Find("Reading No. : 6\n"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "3"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")), ElementsAre(indices));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SamplingOrInFull, OpenSampleDeletionTest,
                         testing::Values(std::pair("N", "0.932|0.932|0.932|0.932"),
                                         std::pair("Y", "0.932|0.932|0.932|0.932")));

// Another system left the second reading of sample 1 without a value. The deletion of sample 5
// stands, and the four samples left make two whole blocks of two: X-double-bar 47 / 4 and R-bar 2
// give 11.75 +- 1.023 * 2 and 2.575 * 2; sample 1's readings 10 and 12 have s = 1.414214, so S-bar
// (1.414214 + 3) / 4 gives 2.568 * 1.103553 = 2.834. The ten readings with a value and 10 have
// s = 1.834022: Cp and Pp 10 / 6s, Cpk and Ppk 4.25 / 3s. The medians pass the missing one over.
TEST_F(PointMenuTest, AReadingWithoutAValueStopsNoDeletion) {
  JobFixture job;
  job.Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 11}).Sample({13, 14, 15});
  job.Sample({10, 11, 12});
  Execute(Sql("update JobReading set Reading = null where SampleNo = 1 and ReadingSerialNo = 2"));
  Show();
  Choose(Find("   Sample No :  5"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "2", "3", "4"));
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs, Cp, Cpk, Pp, Ppk "
                         "from JobParameter")),
              ElementsAre("13.796|9.704|5.15|0|2.834|0|0.909|0.772|0.909|0.772"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(PointMenuTest, OnASingleInstrumentJobTheSampleGoesForEveryParameter) {
  Globals().WebdashboardFlag = true;
  for (const char* code : {"A", "B", "C"}) {
    JobFixture job({1, code});
    job.Job({{"SingleInstrument", "Y"}}).Parameter({{"SampleSize", 3}});
    job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 11});
  }
  Execute(Sql("update JobParameter set Cp = 9"));
  Show("A");
  Choose(Find("   Sample No :  2"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select PartParaCode, SampleNo from JobSample")),
              ElementsAre("A|1", "A|3", "B|1", "B|3", "C|1", "C|3"));
  EXPECT_EQ(RowsOf(Sql("select * from AuditLog where InsUpdDelFlag = 'D'")).size(), 12);
  // Those the station does not show get their figures again too.
  EXPECT_THAT(RowsOf(Sql("select PartParaCode from JobParameter where Cp <> 9")),
              ElementsAre("A", "B", "C"));
}

// Trends raised on A and B and an action taken on C: the sample goes for all three after one
// question over their actions, the taken action's, which is looked for first.
TEST_F(PointMenuTest, OnASingleInstrumentJobTheActionsOfAllParametersAskOneQuestion) {
  for (const char* code : {"A", "B", "C"}) {
    JobFixture job({1, code});
    job.Job({{"SingleInstrument", "Y"}}).Parameter({{"SampleSize", 3}});
    job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 11});
    Execute(
        Sql("insert into CorrectiveAction (JobSerialNo, PartParaCode, SampleNo, Trend) "
            "values (1, {}, 2, 2)",
            code));
  }
  Execute(
      Sql("update CorrectiveAction set CorrectiveAction = 'Reset', "
          "CorrectiveActionTakenDate = '2026-03-02' where PartParaCode = 'C'"));
  Show("A");
  const QPoint at = Find("   Sample No :  2");
  const QStringList questions = {
      "Are you sure you want to delete this sample?",
      "Corrective action has been taken. Do you want to delete the sample?"};
  const QStringList before = JobRows();
  dialogs.answers = {Answer::kYes, Answer::kNo};
  Choose(at, "mnuDeleteReading");
  EXPECT_EQ(dialogs.FirstLines(), questions);
  EXPECT_EQ(JobRows(), before);

  dialogs.shown.clear();
  dialogs.answers = {Answer::kYes, Answer::kYes};
  Choose(at, "mnuDeleteReading");
  EXPECT_EQ(dialogs.FirstLines(), questions);
  EXPECT_THAT(RowsOf(Sql("select PartParaCode, SampleNo from JobSample")),
              ElementsAre("A|1", "A|3", "B|1", "B|3", "C|1", "C|3"));
  EXPECT_THAT(RowsOf(Sql("select * from CorrectiveAction")), IsEmpty());
}

TEST_F(PointMenuTest, AReadingOfTheOpenSampleGoesForAllParametersOnTheSecondQuestion) {
  for (const auto& [code, first] : {std::pair("A", 10.1), std::pair("B", 5.1)}) {
    JobFixture job({1, code});
    job.Job({{"SingleInstrument", "Y"}}).Parameter({{"SampleSize", 5}});
    job.OpenSample({first, first + 0.1});
  }
  Execute(Sql("update WoQapParameter set Chart = '22222'"));
  Show("A");
  Entry("mnuXChart").trigger();
  const QPoint at = Find("Reading No. : 2");
  const Sql readings("select PartParaCode, ReadingSerialNo, Reading from JobReading");
  const QStringList before = RowsOf(readings);
  dialogs.answers = {Answer::kNo, Answer::kNo};
  Choose(at, "mnuDeleteReading");
  EXPECT_EQ(RowsOf(readings), before);
  dialogs.shown.clear();
  dialogs.answers = {Answer::kNo, Answer::kYes};
  Choose(at, "mnuDeleteReading");
  EXPECT_THAT(dialogs.FirstLines(),
              ElementsAre("Are you sure Do you want to delete reading only for the selected "
                          "Parameter?",
                          "Are you sure Do you want to delete reading for all parameter?"));
  EXPECT_THAT(RowsOf(readings), ElementsAre("A|1|10.1", "B|1|5.1"));
  // The chart shows it no longer.
  EXPECT_THROW(Find("Reading No. : 2"), std::runtime_error);
}

// A parameter of smaller samples closed its sample with the reading of that cycle: the reading
// cannot go for all parameters, as that sample's statistics hold it; it can go for the clicked one.
TEST_F(PointMenuTest, AReadingThatClosedAnotherParametersSampleGoesOnlyForTheClickedOne) {
  JobFixture({1, "A"})
      .Job({{"SingleInstrument", "Y"}})
      .Parameter({{"SampleSize", 5}})
      .OpenSample({10.1, 10.2, 10.3});
  JobFixture({1, "B"}).Parameter({{"SampleSize", 3}}).Sample({5.1, 5.2, 5.3});
  Execute(Sql("update WoQapParameter set Chart = '22222'"));
  Show("A");
  Entry("mnuXChart").trigger();
  const QPoint at = Find("Reading No. : 3");
  const Sql readings(
      "select PartParaCode, SampleNo, ReadingSerialNo from JobReading order by 1, 2, 3");
  const QStringList before = RowsOf(readings);
  dialogs.answers = {Answer::kNo, Answer::kYes};
  Choose(at, "mnuDeleteReading");
  EXPECT_EQ(dialogs.Texts().back(),
            "Can not delete reading for the selected parameter as parameter is of single "
            "instrument.");
  EXPECT_EQ(RowsOf(readings), before);

  dialogs.answers = {Answer::kYes};
  Choose(at, "mnuDeleteReading");
  EXPECT_THAT(RowsOf(readings), ElementsAre("A|1|1", "A|1|2", "B|1|1", "B|1|2", "B|1|3"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// After a deletion from the menu, done or refused, the grid stands where the next reading goes.
TEST_F(PointMenuTest, AfterADeletionTheNextTypedReadingGoesWhereTheCursorStands) {
  JobFixture job;
  job.Parameter({{"SampleSize", 2}, {"LSLValue", 0}, {"USLValue", 30}, {"Formulae", std::nullopt}});
  job.Sample({10, 11}).Sample({12, 13}).Sample({11, 12});
  chart.SetCallingForm("frmMonitor");
  Show();
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  const auto current = [&] { return std::pair(grid.currentRow(), grid.currentColumn()); };
  const Sql readings(
      "select SampleNo, ReadingSerialNo, Reading from JobReading where SampleNo = 3");
  Choose(Find("   Sample No :  3"), "mnuDeleteReading");
  EXPECT_EQ(current(), std::pair(1, 3));
  TypeIntoGrid(grid, "14");
  EXPECT_THAT(RowsOf(readings), ElementsAre("3|1|14"));
  EXPECT_EQ(grid.item(1, 3) == nullptr ? QString() : grid.item(1, 3)->text(), "14");

  // The open sample's reading goes first.
  Choose(Find("   Sample No :  2"), "mnuDeleteReading");
  EXPECT_THAT(dialogs.FirstLines(),
              ElementsAre("Are you sure you want to delete this sample?", "Cannot Delete Record!"));
  EXPECT_EQ(current(), std::pair(2, 3));
  TypeIntoGrid(grid, "15");
  EXPECT_THAT(RowsOf(readings), ElementsAre("3|1|14", "3|2|15"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

}  // namespace
}  // namespace spc
