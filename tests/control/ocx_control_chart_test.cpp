// The control as a host drives it: properties, then Database, then the operator's clicks.
#include "controlchart/ocx_control_chart.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "shared/query.h"
#include "engine/chart_engine_state.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class OcxControlChartTest : public DatabaseTest {
 protected:
  // Sets what a host sets, with Database last.
  void Show(OcxControlChart& chart, int job = 1, const QString& code = "P") {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString(), {.job = job, .codes = code});
    chart.SetDatabase("SQLITE");
  }

  template <typename Widget = QLabel>
  static Widget& Child(const OcxControlChart& chart, const char* name) {
    auto* child = chart.findChild<Widget*>(name);
    if (child == nullptr) throw std::runtime_error(std::string("no child ") + name);
    return *child;
  }

  static QString Text(const OcxControlChart& chart, const char* name) {
    return Child(chart, name).text();
  }

  // The serial row's texts of the grid's data columns.
  static std::vector<int> SampleNumbers(const OcxControlChart& chart) {
    const auto& grid = Child<QTableWidget>(chart, "grdReading");
    std::vector<int> numbers;
    for (int column = 1; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(grid.rowCount() - 1, column);
      if (item != nullptr && !item->text().isEmpty()) numbers.push_back(item->text().toInt());
    }
    return numbers;
  }

  static std::pair<int, int> FirstAndLast(const OcxControlChart& chart) {
    const std::vector<int> numbers = SampleNumbers(chart);
    return numbers.empty() ? std::pair(0, 0) : std::pair(numbers.front(), numbers.back());
  }

  static void Click(const OcxControlChart& chart, const char* button) {
    QTest::mouseClick(&Child<QPushButton>(chart, button), Qt::LeftButton);
  }

  static bool Enabled(const OcxControlChart& chart, const char* button) {
    return Child<QPushButton>(chart, button).isEnabled();
  }

  JobFixture job;
};

std::vector<double> Complete(double value) { return {value, value + 0.1, value - 0.1}; }

TEST_F(OcxControlChartTest, PagesBackFromTheNewestSamplesToTheFirst) {
  for (int i = 0; i < 45; ++i) job.Sample(Complete(10));
  OcxControlChart chart;
  Show(chart);
  EXPECT_EQ(FirstAndLast(chart), std::pair(26, 45));
  EXPECT_TRUE(Enabled(chart, "cmdPrev"));
  EXPECT_FALSE(Enabled(chart, "cmdNext"));

  Click(chart, "cmdPrev");
  EXPECT_EQ(FirstAndLast(chart), std::pair(6, 25));
  EXPECT_TRUE(Enabled(chart, "cmdNext"));
  Click(chart, "cmdPrev");
  EXPECT_EQ(FirstAndLast(chart), std::pair(1, 20));
  EXPECT_FALSE(Enabled(chart, "cmdPrev"));

  Click(chart, "cmdNext");
  Click(chart, "cmdNext");
  EXPECT_EQ(FirstAndLast(chart), std::pair(26, 45));
  EXPECT_FALSE(Enabled(chart, "cmdNext"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(OcxControlChartTest, AHomogenisedSampleGivesItsPlaceOnThePageToTheOneBefore) {
  for (int i = 0; i < 45; ++i) job.Sample(Complete(10));
  job.Homogenise(30);
  OcxControlChart chart;
  Show(chart);
  const std::vector<int> shown = SampleNumbers(chart);
  ASSERT_EQ(shown.size(), 20);
  EXPECT_EQ(FirstAndLast(chart), std::pair(25, 45));
  EXPECT_THAT(shown, testing::Not(testing::Contains(30)));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(OcxControlChartTest, FewerSamplesThanAPageLeaveTheOpenSampleItsOwnColumn) {
  for (int i = 0; i < 12; ++i) job.Sample(Complete(10));
  job.OpenSample({10.2, 10.3});
  OcxControlChart chart;
  Show(chart);
  const auto& grid = Child<QTableWidget>(chart, "grdReading");
  EXPECT_EQ(grid.columnCount(), 14);  // Names, 12 samples and the open one.
  EXPECT_EQ(grid.item(grid.rowCount() - 1, 13)->text(), "13");
  EXPECT_EQ(grid.item(1, 13)->text(), "10.2");
  EXPECT_EQ(grid.item(2, 13)->text(), "10.3");
  for (const char* button : {"cmdPrev", "cmdNext", "cmdDupPrev", "cmdDupNext"}) {
    EXPECT_FALSE(Enabled(chart, button)) << button;
  }
}

// A page of a negative number of points, or of more than the setting holds, is refused: the page
// keeps its size, and the operator goes on typing into the open sample's column.
TEST_F(OcxControlChartTest, APageSizeOutOfRangeIsRefusedAndTheGridStillTakesReadings) {
  job.Sample(Complete(10)).Sample(Complete(11));
  OcxControlChart chart;
  chart.resize(1024, 700);
  SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
  auto& grid = Child<QTableWidget>(chart, "grdReading");
  const std::vector<std::pair<int, const char*>> cases = {
      {40000, "10.1"}, {-5, "10.2"}, {-1, "10.3"}};
  int row = 1;
  for (const auto& [size, reading] : cases) {
    dialogs.shown.clear();
    chart.SetFilterCount(size);
    chart.SetDatabase("SQLITE");
    EXPECT_THAT(
        dialogs.Errors(),
        ElementsAre(QString("5  A page shows from 0 to 32767 points, not %1: it stays at 20 "
                            "FilterCount()")
                        .arg(size)));
    EXPECT_EQ(grid.columnCount(), 4) << size;  // Names, the two samples and the open one.
    grid.setCurrentCell(row++, 3);
    TypeIntoGrid(grid, reading);
    EXPECT_EQ(dialogs.Texts().size(), 1) << size;
  }
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading from JobReading where "
                         "SampleNo = 3 order by ReadingSerialNo")),
              ElementsAre("3|1|10.1", "3|2|10.2", "3|3|10.3"));
  // None stands for a page of no closed samples: the grid has the open sample's column alone.
  dialogs.shown.clear();
  chart.SetFilterCount(0);
  chart.SetDatabase("SQLITE");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_EQ(grid.columnCount(), 2);
}

TEST_F(OcxControlChartTest, ShowsTheStoredIndicesAndLimitsOfTheLastSamples) {
  job.Parameter({{"USLValue", 10},
                 {"LSLValue", 9.75},
                 {"LastCp", 1.33333},
                 {"LastCpk", 2},
                 {"CpkPpkLastSamples", 25}});
  for (int i = 1; i <= 40; ++i) job.Sample(i == 15 ? Complete(13) : Complete(i == 30 ? 12.4 : 9.8));
  OcxControlChart chart;
  Show(chart);
  EXPECT_EQ(Text(chart, "lblUSLValue"), "10.00");
  EXPECT_EQ(Text(chart, "lblLSLValue"), "9.75");
  EXPECT_EQ(Text(chart, "lblCpforStatistics"), "Cp");
  EXPECT_EQ(Text(chart, "lblCpValue"), "1.33");
  EXPECT_EQ(Text(chart, "lblCpkValue"), "2.");
  // Sample 15, with 13.1, lies before the last 25 samples.
  EXPECT_EQ(Text(chart, "lblMaxValue"), "12.5000");
  EXPECT_EQ(Child<QGroupBox>(chart, "fraStatistics").title(),
            "Statistical Analysis for last  -  25  Sample");
  EXPECT_EQ(Text(chart, "lblParameterBottom"), "Parameter : Diameter P");
  EXPECT_EQ(Text(chart, "lblMachineNoDesc"), "Machine -  M1 || Lathe");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(OcxControlChartTest, HundredPercentInspectionShowsPpWithoutAnUpperLimitsCp) {
  job.Parameter({{"CentPercentInspInd", "Y"},
                 {"SampleSize", 1},
                 {"OneSidedInd", "U"},
                 {"LastPp", 1.5},
                 {"LastPpk", 1.25}});
  job.Readings({10.0, 10.4, 10.1, 10.2, 9.9, 10.0, 10.3});
  OcxControlChart chart;
  Show(chart);
  EXPECT_EQ(Text(chart, "lblCpforStatistics"), "Pp");
  EXPECT_EQ(Text(chart, "lblCpValue"), "-NA-");
  EXPECT_EQ(Text(chart, "lblCpkValue"), "1.25");
  // The moving-range chart: one column per reading, and the editor on the next one.
  const auto& grid = Child<QTableWidget>(chart, "grdReading");
  EXPECT_EQ(grid.columnCount(), 9);
  EXPECT_EQ(grid.item(grid.rowCount() - 2, 0)->text(), "MR");
  EXPECT_EQ(grid.item(grid.rowCount() - 2, 1)->text(), "0.0");
  EXPECT_EQ(grid.item(grid.rowCount() - 2, 2)->text(), "0.4");
  EXPECT_EQ(grid.currentColumn(), 8);
}

TEST_F(OcxControlChartTest, TheChartMenuRebuildsTheGridForTheChosenChart) {
  job.Readings({10.0, 10.4, 10.1, 10.2, 9.9, 10.0, 10.3, 10.1, 10.2});  // Three samples of three.
  OcxControlChart chart;
  Show(chart);
  auto& grid = Child<QTableWidget>(chart, "grdReading");
  EXPECT_EQ(grid.columnCount(), 5);

  Child<QAction>(chart, "mnuXMRChart").trigger();
  EXPECT_EQ(grid.columnCount(), 11);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 10);

  Child<QAction>(chart, "mnuHistogram").trigger();
  EXPECT_EQ(grid.columnCount(), 11);  // The histogram leaves the grid alone.
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(OcxControlChartTest, AnAttributeJobWorksOutItsPChartAndDrawsNothing) {
  job.Plan({{"Chart", "1122"}}).Readings({1, 0, 2});
  OcxControlChart chart;
  Show(chart);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  Child<QAction>(chart, "mnuPChart").trigger();
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Two samples of 50 with one nonconforming part each: p-bar 0.02, and limits 0.02 -+
// 3 sqrt(0.02 * 0.98 / 50) to three decimals. Limits that cannot be worked out leave those in hand.
TEST_F(OcxControlChartTest, ThePChartOfTheMenuKeepsItsLimitsUntilNewOnesAreWorkedOut) {
  job.Plan({{"Chart", "1122"}});
  Execute(
      Sql("insert into PHeader (ChartSerialNumber, PartNo, WorkOrderNo, MachineNo, ProcessCode,"
          " PartParaCode, StationNo) values (1, 'PART1', 'WO1', 'M1', 'TURN', 'P', 'STATION1')"));
  Execute(
      Sql("insert into PDetail (ReadingNo, ChartSerialNumber, SubGroupSize, Reading, StationNo)"
          " values (1, 1, 50, 1, 'STATION1'), (2, 1, 50, 1, 'STATION1')"));
  OcxControlChart chart;
  // The host may name the parameter in other letters, as the database matches it.
  Show(chart, 1, "p");
  Child<QAction>(chart, "mnuPChart").trigger();
  const clsChart& scale = ControlProbe(chart).Engine().upper_scale;
  EXPECT_DOUBLE_EQ(scale.ucl(), 0.079);
  EXPECT_DOUBLE_EQ(scale.lcl(), -0.039);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  // More nonconforming parts than parts: a proportion above 1 has no deviation.
  Execute(Sql("update PDetail set Reading = 150 where ReadingNo = 1"));
  Child<QAction>(chart, "mnuPChart").trigger();
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_DOUBLE_EQ(scale.ucl(), 0.079);
  EXPECT_DOUBLE_EQ(scale.lcl(), -0.039);
}

TEST_F(OcxControlChartTest, AJobWithoutReadingsShowsAnEmptySheetAndBlankFigures) {
  job.Parameter(
      {{"TCp", 1.5}, {"TCpk", 1.4}, {"YCp", 1.3}, {"YCpk", 1.2}, {"MCp", 1.1}, {"MCpk", 1}});
  OcxControlChart chart;
  Show(chart);
  const auto& grid = Child<QTableWidget>(chart, "grdReading");
  EXPECT_EQ(grid.columnCount(), 22);
  EXPECT_EQ(grid.rowCount(), 7);
  EXPECT_EQ(grid.item(0, 0)->text(), "Time");
  EXPECT_EQ(Text(chart, "lblCpValue"), " ");
  EXPECT_EQ(Text(chart, "lblMaxValue"), " ");
  EXPECT_EQ(Text(chart, "lblTotalReadingsValue"), "");
  EXPECT_EQ(Text(chart, "lblParameterBottom"), "Parameter : Diameter P");
  EXPECT_EQ(Child<QGroupBox>(chart, "fraStatistics").title(), "Statistical Analysis");
  for (const char* period : {"lblTPp", "lblTPpk", "lblYPp", "lblYPpk", "lblMTDPp", "lblMTDPpk"}) {
    EXPECT_EQ(Text(chart, period), "0") << period;
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A host's job list shows its dates as the user's locale writes them.
TEST_F(OcxControlChartTest, AddJobsReadsTheLocalesShortDatesAndRefusesWhatIsNoDate) {
  const JobFixture second({2, "P"});
  OcxControlChart chart;
  Show(chart);
  TextTable parameters = {{"1", "P", ""}, {"2", "P", ""}, {}};
  const auto row = [](const QString& job, const QString& start, const QString& work_order) {
    return QStringList{job, "06:00:00 AM", start, "WO1", work_order, "B1", "PART1", "TURN", "M1"};
  };
  struct Case {
    const char* locale;
    QString start;
    QString work_order;
  };
  for (const Case& c : {Case{"en_US", "3/2/2026", "3/1/2026"},
                        {"en_GB", "02/03/2026", "1/3/2026"},
                        {"de_DE", "02.03.2026", "1.3.2026"},
                        {"en_US", "2026-03-02", "2026-03-01"},
                        {"en_US", "2026-03-02 06:00:00", "2026-03-01"}}) {
    SCOPED_TRACE(c.start.toStdString());
    QLocale::setDefault(QLocale(c.locale));
    TextTable details = {row("1", c.start, c.work_order), {}};
    chart.AddJobs(details, parameters);
    const std::vector<JobRecord>& jobs = ControlProbe(chart).Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].JobStartDate, QDate(2026, 3, 2));
    EXPECT_EQ(jobs[0].WorkOrderDate, QDate(2026, 3, 1));
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());

  // Dashed and dotted dates are no short date here: read day-first, they would swap day and month.
  QLocale::setDefault(QLocale("en_US"));
  struct Refused {
    QString start;
    QString work_order;
    std::string named;
  };
  for (const Refused& r :
       {Refused{"3/2/2026", "13/1/2026", "work order date of job 2, \"13/1/2026\""},
        {"3-2-2026", "3/1/2026", "job start date of job 2, \"3-2-2026\""},
        {"3/2/2026", "1.3.2026", "work order date of job 2, \"1.3.2026\""},
        {"2-Mar-2026", "3/1/2026", "job start date of job 2, \"2-Mar-2026\""}}) {
    SCOPED_TRACE(r.named);
    dialogs.shown.clear();
    TextTable details = {row("1", "3/2/2026", "3/1/2026"), row("2", r.start, r.work_order), {}};
    chart.AddJobs(details, parameters);
    const std::vector<JobRecord>& jobs = ControlProbe(chart).Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].Parameters.size(), 1u);
    EXPECT_EQ(jobs[1].JobSerialNo, 0);
    ASSERT_EQ(dialogs.Errors().size(), 1);
    EXPECT_THAT(dialogs.Errors()[0].toStdString(),
                HasSubstr("The " + r.named + ", is not a date such as 12/31/2026. AddJobs()"));
  }
}

TEST_F(OcxControlChartTest, ABadSelectionLeavesNothingOfThePreviousJob) {
  for (int i = 0; i < 5; ++i) job.Sample(Complete(10));
  OcxControlChart chart;
  Show(chart);
  ASSERT_EQ(SampleNumbers(chart).size(), 5u);

  Show(chart, 99);
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(SampleNumbers(chart), IsEmpty());
  EXPECT_EQ(Text(chart, "lblCpkValue"), " ");
  EXPECT_EQ(Text(chart, "lblMachineNoDesc"), "");

  dialogs.shown.clear();
  chart.SetConnString("Provider=SQLite;Data Source=" + Path("missing.db"));
  chart.SetDatabase("SQLITE");
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(SampleNumbers(chart), IsEmpty());
}

TEST_F(OcxControlChartTest, SettersOnlyStoreUntilDatabaseAndCloseForgetsTheSelection) {
  for (int i = 0; i < 3; ++i) job.Sample(Complete(10));
  OcxControlChart chart;
  chart.SetConnString(ConnectionString());
  chart.SetJobSerialNo(1);
  chart.SetParameterCodes("P");
  EXPECT_EQ(Child<QTableWidget>(chart, "grdReading").columnCount(), 0);

  chart.SetFilterCount(20);
  chart.SetDatabase("SQLITE");
  EXPECT_THAT(SampleNumbers(chart), ElementsAre(1, 2, 3));
  EXPECT_FALSE(chart.CloseUserControl());

  Click(chart, "cmdClose");
  EXPECT_TRUE(chart.CloseUserControl());
  EXPECT_TRUE(Globals().ConnString.isEmpty());
  EXPECT_TRUE(Globals().ParameterCodes.isEmpty());
  EXPECT_EQ(Globals().JobSerialNo, 0);
}

// A host that shows its own buttons gets the control's refresh, red lining and e-mail, and closes
// the chart itself; a host without buttons gets the Close button in their place.
TEST_F(OcxControlChartTest, TheCloseButtonStandsInForTheHostsOwnButtons) {
  job.Sample(Complete(10));
  OcxControlChart shown_buttons;
  Show(shown_buttons);
  EXPECT_TRUE(Child<QPushButton>(shown_buttons, "cmdClose").isHidden());
  EXPECT_FALSE(Child<QPushButton>(shown_buttons, "cmdRedLining").isHidden());
  EXPECT_FALSE(Child<QPushButton>(shown_buttons, "cmdEmail").isHidden());
  EXPECT_EQ(Child<QPushButton>(shown_buttons, "cmdEmail").text(), "&Email");

  OcxControlChart no_buttons;
  no_buttons.SetVisibleButton(false);
  no_buttons.SetDatabase("SQLITE");
  EXPECT_FALSE(Child<QPushButton>(no_buttons, "cmdClose").isHidden());
  EXPECT_TRUE(Child<QPushButton>(no_buttons, "cmdRedLining").isHidden());
  EXPECT_TRUE(Child<QPushButton>(no_buttons, "cmdEmail").isHidden());
  EXPECT_FALSE(Child<QPushButton>(no_buttons, "cmdRefresh").isHidden());
}

TEST_F(OcxControlChartTest, AnArchivedJobIsReadFromTheHistoryTables) {
  JobFixture archived({2, "P", true});
  for (int i = 0; i < 4; ++i) archived.Sample(Complete(10));
  OcxControlChart chart;
  chart.SetHistoryJob(true);
  Show(chart, 2);
  EXPECT_THAT(SampleNumbers(chart), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(Text(chart, "lblTotalReadingsValue"), "12");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(OcxControlChartTest, TheChartIsDrawnAgainAtItsNewSize) {
  for (int i = 0; i < 5; ++i) job.Sample(Complete(10));
  OcxControlChart chart;
  Show(chart);
  chart.show();
  auto& canvas = Child<QWidget>(chart, "pctCanvas4");
  chart.resize(1920, 1080);
  QApplication::processEvents();
  const QImage image = canvas.grab().toImage();
  ASSERT_GT(image.width(), 1000);
  // Somewhere across the middle of the upper chart lie its coloured bands.
  int coloured = 0;
  for (int x = 0; x < image.width(); x += 4) {
    const QColor pixel = image.pixelColor(x, image.height() / 6);
    coloured += pixel != Qt::white && pixel.saturation() > 100;
  }
  EXPECT_GT(coloured, image.width() / 8);
}

TEST_F(OcxControlChartTest, TheAngleBoxIsOfferedForAnglesOnChartsOfReadings) {
  Execute(InsertInto(Sql("UnitOfMeasurement"), {{"UomCode", "ANG"}, {"UOMDescription", "Angle"}}));
  job.Parameter({{"UomCode", "ANG"}}).Sample(Complete(10));
  OcxControlChart chart;
  Show(chart);
  auto& angle = Child<QCheckBox>(chart, "chkAngle");
  EXPECT_FALSE(angle.isHidden());
  angle.setCheckState(Qt::Checked);
  Child<QAction>(chart, "mnuHistogram").trigger();
  chart.DisplayCheckBoxAngle();
  EXPECT_TRUE(angle.isHidden());
  EXPECT_EQ(angle.checkState(), Qt::Unchecked);
}

TEST_F(OcxControlChartTest, HostQueriesOfSumsAndComponentNumbers) {
  job.Sample({9, 10, 11}).Sample({11, 12, 13}).Sample({1, 2, 3}).Sample({4, 5, 6}).Homogenise(2);
  OcxControlChart chart;
  // The first two samples that count: 1 and 3.
  std::vector<double> sums;
  CurrentConnection()->Run(chart.SumXRSDBar(1, "P", 2).toStdString(), [&](const Row& row) {
    for (int field = 0; field < row.ColumnCount(); ++field) sums.push_back(row[field].Number());
  });
  EXPECT_THAT(sums, ElementsAre(12, 4, 2, 2));
  // The host runs the text on its own server, which may read a backslash in a literal as an
  // escape and so let the rest of the code out of its quotes: such a code gets no statement.
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_EQ(chart.SumXRSDBar(1, R"(Q\' or 1=1 --)", 2), "");
  ASSERT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(dialogs.Errors().front().toStdString(), testing::HasSubstr("backslash"));
  // A negative count would take the limit off the statement, which would then sum every sample;
  // none sums no sample.
  EXPECT_EQ(chart.SumXRSDBar(1, "P", -1), "");
  ASSERT_EQ(dialogs.Errors().size(), 2);
  EXPECT_EQ(dialogs.Errors().back(), "5  The sums cover from 0 to 32767 samples, not -1");
  int counted = -1;
  CurrentConnection()->Run(chart.SumXRSDBar(1, "P", 0).toStdString(),
                           [&](const Row& row) { counted = row[3].Int(); });
  EXPECT_EQ(counted, 0);

  Execute(Sql("update JobReading set BatchNo = '0'"));
  EXPECT_FALSE(chart.ComponentNoAssigned("1, 2"));
  Execute(Sql("update JobReading set BatchNo = 'C-17' where SampleNo = 4"));
  EXPECT_TRUE(chart.ComponentNoAssigned("1, 2"));
  EXPECT_FALSE(chart.ComponentNoAssigned("2"));
  // A list with anything but whole numbers is refused, not read in part.
  for (const char* list : {"1,x", "1,", "1;2"}) {
    dialogs.shown.clear();
    EXPECT_FALSE(chart.ComponentNoAssigned(list)) << list;
    ASSERT_EQ(dialogs.Errors().size(), 1) << list;
    EXPECT_THAT(dialogs.Errors().front().toStdString(), HasSubstr("is no job serial number"));
  }
  // Oracle keeps an empty text as NULL, which no comparison holds for: a batch number compared
  // with the empty text would never count.
  ReopenThroughOdbc();
  Globals().DatabaseKind = "ORACLE";
  statements.clear();
  EXPECT_TRUE(chart.ComponentNoAssigned("1, 2"));
  EXPECT_THAT(statements, Each(Not(HasSubstr("''"))));
}

// The host's readings take their own mean 4 and deviation sqrt(12.5): their z^4 add up to
// 1394 / 156.25, so 30 * 8.9216 / 24 - 3 * 16 / 6 = 3.152, beside a job and without one.
TEST_F(OcxControlChartTest, TheHostsKurtosisIsThatOfItsOwnReadings) {
  for (int i = 0; i < 3; ++i) job.Sample(Complete(10));
  std::vector<double> skewed = {1, 2, 3, 4, 10, 99};
  OcxControlChart chart;
  EXPECT_NEAR(chart.CalculateKurtosis(skewed, 5), 3.152, 1e-12);
  Show(chart);
  EXPECT_NEAR(chart.CalculateKurtosis(skewed, 5), 3.152, 1e-12);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

TEST_F(OcxControlChartTest, ASecondControlOnTheThreadLoadsAtOnce) {
  for (int i = 0; i < 3; ++i) job.Sample(Complete(10));
  OcxControlChart first;
  Show(first);
  const OcxControlChart second;
  EXPECT_THAT(SampleNumbers(second), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace spc
