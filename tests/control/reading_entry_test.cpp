// Readings typed into the control's grid, as an operator types them.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "controlchart/ocx_control_chart.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/user_settings.h"
#include "entry/reading_log.h"
#include "support/control_probe.h"
#include "support/decimal_comma.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/statement_faults.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

QStringList Readings() {
  return RowsOf(
      Sql("select SampleNo, ReadingSerialNo, Reading, ReadingMode, BatchNo from "
          "JobReading order by SampleNo, ReadingSerialNo"));
}

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
constexpr const char* kNoReadingHere =
    "A reading can only be typed into the next empty reading cell";

// Size 5, precision 2, specification 0 to 30, mean limits 5 to 20, range limits 0 to 8.
class ReadingEntryTest : public DatabaseTest {
 protected:
  ReadingEntryTest() {
    JobFixture().Parameter({{"SampleSize", 5},
                            {"LSLValue", 0},
                            {"USLValue", 30},
                            {"LCLXBar", 5},
                            {"UCLXBar", 20},
                            {"UCLr", 8},
                            {"Formulae", std::nullopt},
                            {"RepetativeReCalc", "N"},
                            {"RecalcLimitAfterSamples", 25}});
    Execute(Sql("update WoQapParameter set Chart = '1111'"));
  }

  void Show(const QString& form = "frmMonitor", int job = 1) {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString(), {.job = job, .form = form});
    chart.SetDatabase("SQLITE");
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Grid().item(row, column);
    return item == nullptr ? QString() : item->text();
  }

  QColor Background(int row, int column) {
    const QTableWidgetItem* item = Grid().item(row, column);
    return item == nullptr ? QColor() : item->background().color();
  }
  std::pair<int, int> Current() { return {Grid().currentRow(), Grid().currentColumn()}; }

  QLineEdit* Editor() { return CellEditor(Grid()); }
  void Type(const QString& text) { TypeIntoGrid(Grid(), text); }

  OcxControlChart chart;
};

TEST_F(ReadingEntryTest, StoresTheTypedSampleAndShowsItsStatistics) {
  Show();
  Grid().setCurrentCell(1, 1);
  for (const char* text : {"10", "12", "11", "13", "14"}) Type(text);
  EXPECT_THAT(Readings(),
              ElementsAre("1|1|10|M|0", "1|2|12|M|0", "1|3|11|M|0", "1|4|13|M|0", "1|5|14|M|0"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange, StdDeviation, SetFault from "
                         "JobSample")),
              ElementsAre("1|12|4|1.58|N"));
  EXPECT_THAT(RowsOf(Sql("select UCLr from JobParameter")), ElementsAre("8"));
  EXPECT_EQ(Cell(6, 1), "12");  // Average.
  EXPECT_EQ(Cell(7, 1), "4");   // Range.
  EXPECT_THAT(dialogs.Errors(), IsEmpty());

  Grid().setCurrentCell(1, 2);
  Type("12");
  EXPECT_THAT(Readings(), SizeIs(6));
  EXPECT_EQ(Readings().back(), "2|1|12|M|0");
  EXPECT_EQ(Cell(1, 2), "12");
}

// Another station's reading, stored since the load, sends the save down the road that reads the
// parameter again; the grid is then as ready for the next reading as after any other save.
TEST_F(ReadingEntryTest, LeavesTheGridReadyAfterASaveThatReadsTheParameterAgain) {
  JobFixture().OpenSample({10, 11});
  Show();
  InsertForeignReading(1, 3, 12);
  Grid().setCurrentCell(3, 1);
  Type("13");
  EXPECT_EQ(Cell(3, 1), "12");
  EXPECT_EQ(Cell(4, 1), "13");
  EXPECT_EQ(Background(4, 1), kGreen);
  EXPECT_EQ(Current(), std::pair(5, 1));
  Type("14");
  EXPECT_THAT(Readings(), ElementsAre("1|1|10|NULL|NULL", "1|2|11|NULL|NULL", "1|3|12|NULL|NULL",
                                      "1|4|13|M|0", "1|5|14|M|0"));
}

// Another station's reading, stored between this station's save and the grid drawn after it, shows
// in the place that this station kept for its next reading: the grid moves past it and takes the
// next reading after it.
TEST_F(ReadingEntryTest, MovesPastAnotherStationsReadingStoredWhileTheGridIsDrawn) {
  JobFixture().OpenSample({10, 11, 12, 13});
  Show();
  bool committed = false;
  bool stored = false;
  CurrentEnvironment().before_statement = [&](std::string_view text) {
    committed = committed || text == "COMMIT";
    if (!committed || stored) return;
    stored = true;
    InsertForeignReading(2, 1, 15);
  };
  Grid().setCurrentCell(5, 1);
  Type("14");
  CurrentEnvironment().before_statement = nullptr;
  ASSERT_TRUE(stored);
  EXPECT_EQ(Cell(1, 2), "15");
  EXPECT_EQ(Current(), std::pair(2, 2));
  Type("16");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_THAT(Readings().mid(4), ElementsAre("1|5|14|M|0", "2|1|15|NULL|NULL", "2|2|16|M|0"));
  EXPECT_EQ(Cell(2, 2), "16");
}

// The load numbers the next reading as the save does, so a job whose newest sample was
// homogenised takes its next typed readings without being read again.
TEST_F(ReadingEntryTest, NumbersTheNextReadingAsTheSaveDoesAfterAHomogenisedSample) {
  JobFixture().Sample({10, 11, 12, 13, 14}).Sample({10, 11, 12, 13, 14}).Homogenise(2);
  Show();
  int reading_loads = 0;
  CurrentEnvironment().before_statement = [&reading_loads](std::string_view text) {
    const QString statement = QString::fromUtf8(text);
    if (statement.contains("order by JR.SampleNo, JR.ReadingSerialNo")) ++reading_loads;
  };
  Type("13");
  Type("12");
  CurrentEnvironment().before_statement = nullptr;
  EXPECT_EQ(reading_loads, 0);
  EXPECT_THAT(Readings().mid(10), ElementsAre("3|1|13|M|0", "3|2|12|M|0"));
  EXPECT_EQ(Cell(2, 2), "12");
  EXPECT_EQ(Background(2, 2), kGreen);
  EXPECT_EQ(Current(), std::pair(3, 2));
}

// Another system marked the row of sample 2 homogenised and left its readings unmarked: the sample
// counts in no figure of the typed sample 3. Samples 1 and 3 have the mean 12.5, and their readings
// s = 1.581139: Cp and Pp 30 / 6s, Cpk and Ppk 12.5 / 3s.
TEST_F(ReadingEntryTest, ASampleWhoseRowAloneIsMarkedCountsInNoFigureOfTheSave) {
  JobFixture()
      .Sample({10, 12, 11, 13, 14})
      .Sample({20, 25, 22, 28, 30})
      .OpenSample({11, 12, 13, 14});
  Execute(Sql("update JobSample set HomogenizationInd = 'Y' where SampleNo = 2"));
  Execute(Sql("update JobReading set HomogenizationInd = null where SampleNo = 2"));
  Show();
  Type("15");
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("3.162|2.635|3.162|2.635"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A sample that holds all its readings but has no row takes no more: the next reading goes into X1
// of the sample after it.
TEST_F(ReadingEntryTest, TakesTheNextReadingAfterAFullSampleWithoutItsRow) {
  JobFixture().Sample({10, 11, 12, 13, 14}).OpenSample({10, 11, 12, 13, 14});
  Show();
  EXPECT_EQ(Current(), std::pair(1, 2));
  Type("13");
  EXPECT_EQ(Readings().back(), "3|1|13|M|0");
  EXPECT_EQ(Cell(1, 2), "13");
  EXPECT_EQ(Current(), std::pair(2, 2));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// Another writer numbered a reading of the open sample beyond the sample size, which the sample
// cannot hold: the sample takes no more, and the next reading goes into X1 of the sample after it.
TEST_F(ReadingEntryTest, TakesTheNextReadingAfterASampleWithAReadingNumberedBeyondItsSize) {
  JobFixture().Sample({10, 11, 12});
  Execute(Sql("update JobParameter set SampleSize = 3"));
  InsertForeignReading(2, 1, 10);
  InsertForeignReading(2, 5, 11);
  Show();
  EXPECT_EQ(Current(), std::pair(1, 2));
  Type("13");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_THAT(Readings().mid(3), ElementsAre("2|1|10|NULL|NULL", "2|5|11|NULL|NULL", "3|1|13|M|0"));
  EXPECT_EQ(Cell(1, 2), "13");
  EXPECT_EQ(Current(), std::pair(2, 2));
}

// A sample with its row is closed, also when the sample size was raised after it was written: the
// next reading starts the sample after it, rather than one that could never be completed.
TEST_F(ReadingEntryTest, StartsANewSampleAfterOneClosedBeforeTheSampleSizeWasRaised) {
  JobFixture().Sample({10, 11, 12, 13, 14});
  Execute(Sql("update JobParameter set SampleSize = 6"));
  Show();
  EXPECT_EQ(Current(), std::pair(1, 2));
  Type("13");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_EQ(Readings().back(), "2|1|13|M|0");
  EXPECT_EQ(Cell(1, 2), "13");
  EXPECT_EQ(Current(), std::pair(2, 2));
}

// The entry table, which the instruments, their logs and the host read, counts each saved reading
// of the open sample, also one saved after the parameter was read again.
TEST_F(ReadingEntryTest, TheEntryTableCountsEachSavedReading) {
  JobFixture().OpenSample({10, 11});
  Show();
  const ControlProbe probe(chart);
  const auto counter = [&] { return probe.EntryTable().at(0)[kReadingNoColumn]; };
  ASSERT_EQ(counter(), "2/5");
  Type("12");
  EXPECT_EQ(counter(), "3/5");
  InsertForeignReading(1, 4, 13);
  Type("14");
  EXPECT_EQ(counter(), "5/5");
  Type("15");
  EXPECT_EQ(counter(), "1/5");
  EXPECT_EQ(Readings().back(), "2|1|15|M|0");
}

// After the last reading of a sample the next reading goes into X1 of the next column; the Average
// row takes none, and a key typed where no reading can go says so.
TEST_F(ReadingEntryTest, MovesToWhereTheNextReadingGoes) {
  Show();
  Grid().setCurrentCell(1, 1);
  for (const char* text : {"10", "12", "11", "13", "14"}) Type(text);
  EXPECT_EQ(Current(), std::pair(1, 2));
  Type("12");
  EXPECT_EQ(Readings().back(), "2|1|12|M|0");
  EXPECT_EQ(Current(), std::pair(2, 2));

  for (const auto& [row, column] : {std::pair{6, 2}, {4, 1}}) {
    Grid().setCurrentCell(row, column);
    Type("13");
  }
  EXPECT_THAT(dialogs.Texts(), ElementsAre(kNoReadingHere, kNoReadingHere));
  EXPECT_THAT(Readings(), SizeIs(6));
}

// The pre-control chart shows a column per reading. It has no yellow cells: a reading between a
// control and a specification limit keeps its cell's colour.
TEST_F(ReadingEntryTest, ColoursAReadingBeyondTheSpecificationRedOnThePreControlChart) {
  Execute(Sql("update WoQapParameter set Chart = '1112'"));
  JobFixture().OpenSample({10, 11});
  Show();
  Grid().setCurrentCell(1, 3);
  Type("35");
  EXPECT_EQ(Cell(1, 3), "35");
  EXPECT_EQ(Background(1, 3), kRed);
  EXPECT_EQ(Cell(1, 2), "11");
  EXPECT_EQ(Readings().back(), "1|3|35|M|0");
  Grid().setCurrentCell(1, 4);
  Type("25");
  EXPECT_EQ(Readings().back(), "1|4|25|M|0");
  EXPECT_EQ(Cell(1, 4), "25");
  EXPECT_NE(Background(1, 4), QColor(255, 255, 0));
}

// Each saved reading takes the mark from the one before it.
TEST_F(ReadingEntryTest, MarksOnlyTheLastSavedReading) {
  Show();
  Grid().setCurrentCell(1, 1);
  Type("12");
  Type("13");
  EXPECT_NE(Background(1, 1), kGreen);
  EXPECT_EQ(Background(2, 1), kGreen);
  Type("25");
  EXPECT_EQ(Readings().back(), "1|3|25|M|0");
  EXPECT_NE(Background(2, 1), kGreen);
  EXPECT_EQ(Background(3, 1), QColor(255, 255, 0));
}

// 20 samples and an open one of four readings, with a page of 20 samples: the fifth reading closes
// sample 21, which only the last page shows.
TEST_F(ReadingEntryTest, MarksTheLastReadingOnlyWhereItsSampleIsShown) {
  JobFixture fixture;
  for (int sample = 0; sample < 20; ++sample) fixture.Sample({10, 11, 12, 13, 14});
  fixture.OpenSample({10, 11, 12, 13});
  Show();
  Grid().setCurrentCell(5, 21);
  Type("14");
  ASSERT_EQ(Cell(Grid().rowCount() - 1, 20), "21");
  EXPECT_EQ(Background(5, 20), kGreen);
  const auto green_cells = [this] {
    int found = 0;
    for (int row = 1; row <= 5; ++row) {
      for (int column = 1; column < Grid().columnCount(); ++column) {
        found += Background(row, column) == kGreen ? 1 : 0;
      }
    }
    return found;
  };
  chart.findChild<QPushButton*>("cmdPrev")->click();
  ASSERT_EQ(Cell(Grid().rowCount() - 1, 20), "20");
  EXPECT_EQ(green_cells(), 0);
  chart.findChild<QPushButton*>("cmdNext")->click();
  EXPECT_EQ(Background(5, 20), kGreen);
  EXPECT_EQ(green_cells(), 1);
}

// A gauge that types its readings as keys sends a reading and Enter a few milliseconds apart; a
// pause of 0 has all its keys arrive while the control is still busy with the first.
TEST_F(ReadingEntryTest, TakesReadingsTypedAsFastAsAGaugeTypesThem) {
  Show();
  chart.show();
  chart.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chart));
  Grid().setFocus();
  Grid().setCurrentCell(1, 1);
  TypeAtPace("12\n13\n14\n", 0);
  EXPECT_THAT(Readings(), ElementsAre("1|1|12|M|0", "1|2|13|M|0", "1|3|14|M|0"));
  TypeAtPace("15\n16\n17\n", 5);
  EXPECT_THAT(Readings(), ElementsAre("1|1|12|M|0", "1|2|13|M|0", "1|3|14|M|0", "1|4|15|M|0",
                                      "1|5|16|M|0", "2|1|17|M|0"));
  EXPECT_EQ(Current(), std::pair(2, 2));
}

// The first keys typed after the load, or after a click on Refresh, reach the cell where the next
// reading goes; a control that takes no typed readings leaves the focus where it was.
TEST_F(ReadingEntryTest, TakesTheFirstKeysTypedAfterALoadOrARefresh) {
  JobFixture().OpenSample({10, 11});
  chart.show();
  chart.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chart));
  Show();
  TypeAtPace("12\n", 0);
  EXPECT_THAT(Readings(), ElementsAre("1|1|10|NULL|NULL", "1|2|11|NULL|NULL", "1|3|12|M|0"));
  auto* refresh = chart.findChild<QPushButton*>("cmdRefresh");
  QTest::mouseClick(refresh, Qt::LeftButton);
  TypeAtPace("13\n", 0);
  EXPECT_THAT(Readings(), SizeIs(4));
  EXPECT_EQ(Readings().back(), "1|4|13|M|0");

  chart.SetCallingForm("frmChart");
  Grid().clearFocus();
  QTest::mouseClick(refresh, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// The panel covers the last two samples, and the open one after them.
TEST_F(ReadingEntryTest, CountsAndExtremesOfThePanelTakeTheSameReadings) {
  JobFixture()
      .Parameter({{"CpkPpkLastSamples", 2}})
      .Sample({10, 11, 12, 13, 14})
      .Sample({15, 16, 17, 18, 19})
      .Sample({20, 21, 22, 23, 24});
  Show();
  Grid().setCurrentCell(1, 4);
  Type("35");
  ASSERT_EQ(Readings().back(), "4|1|35|M|0");
  const auto label = [this](const char* name) { return chart.findChild<QLabel*>(name)->text(); };
  // The total counts all 16 readings.
  EXPECT_EQ(label("lblTotalReadingsValue"), "16");
  chart.findChild<QPushButton*>("cmdRefresh")->click();
  EXPECT_EQ(label("lblAboveValue"), "1");
  EXPECT_EQ(label("lblMaxValue"), "35.0000");
  EXPECT_EQ(label("lblMinValue"), "15.0000");
}

// Sample 1 holds 10 to 14 and the open sample 10, 11, 12; then 35, beyond the upper specification
// limit, and -1, below the lower one, which completes the sample. The panel's figures follow each
// reading, whether the parameter is sampled or inspected in full, on its chart of samples or of
// readings.
TEST_F(ReadingEntryTest, ThePanelFollowsEveryReading) {
  struct Case {
    const char* inspection;
    const char* chart;  // The default for the inspection.
  };
  const auto label = [this](const char* name) { return chart.findChild<QLabel*>(name)->text(); };
  const auto panel = [&] {
    return QStringList{label("lblMaxValue"),   label("lblMinValue"),
                       label("lblAboveValue"), label("lblBelowValue"),
                       label("lblMeanValue"),  label("lblTotalReadingsValue")};
  };
  KeepDatabase();
  for (const Case& c : {Case{"N", "XBARR"}, Case{"Y", "XBARR"}, Case{"Y", "XMR"}}) {
    SCOPED_TRACE(std::string(c.inspection) + " " + c.chart);
    RestoreDatabase();
    JobFixture()
        .Parameter({{"CentPercentInspInd", c.inspection}})
        .Sample({10, 11, 12, 13, 14})
        .OpenSample({10, 11, 12});
    SaveSetting("DefaultChartFor100PerCent", c.chart);
    Show();
    ASSERT_THAT(panel(), ElementsAre("14.0000", "10.0000", "0", "0", "11.6250", "8"));
    Type("35");
    // (60 + 33 + 35) / 9 = 14.2222.
    EXPECT_THAT(panel(), ElementsAre("35.0000", "10.0000", "1", "0", "14.2222", "9"));
    Type("-1");
    // (60 + 33 + 35 - 1) / 10 = 12.7.
    EXPECT_THAT(panel(), ElementsAre("35.0000", "-1.0000", "1", "1", "12.7000", "10"));
    EXPECT_THAT(Readings(), SizeIs(10));
  }
}

// A reading refused at its question leaves the last reading of the open sample shown, as the
// station writes numbers: the one loaded with the job, and the one typed before.
class RefusedReadingTest : public ReadingEntryTest, public AtEitherStation {};
AT_POINT_AND_COMMA_STATIONS(RefusedReadingTest);

TEST_P(RefusedReadingTest, LeavesTheLastReadingShownAsTheStationWritesIt) {
  JobFixture().OpenSample({12.5, 13.25});
  Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));  // An operator types.
  Show();
  const auto shown = [this] { return ControlProbe(chart).EntryTable().at(0)[kLastReadingColumn]; };
  for (const char* last : {"13.25", "14.75"}) {
    dialogs.answers = {Answer::kNo};
    Type("35");
    EXPECT_EQ(shown(), WrittenAt(GetParam(), last));
    Type(WrittenAt(GetParam(), "14.75"));
  }
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Specification Limits! Accept?",
                                           "Beyond Specification Limits! Accept?"));
  EXPECT_THAT(Readings(), ElementsAre("1|1|12.5|NULL|NULL", "1|2|13.25|NULL|NULL", "1|3|14.75|M|0",
                                      "1|4|14.75|M|0"));
}

// The job's first sample is completed by 25, beyond the mean's limits and accepted at its question,
// which sends the save down the road that reads the parameter again. The histogram then shows the
// five readings with their normal curve, as the job shown afresh does.
TEST_F(ReadingEntryTest, TheHistogramAfterAReadingAcceptedAtItsQuestionIsThatOfAFreshLoad) {
  JobFixture().OpenSample({10, 11, 12, 13});
  Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));  // An operator types.
  Show();
  chart.show();
  const auto histogram = [this] {
    QApplication::processEvents();
    return chart.findChild<QWidget*>("pctCanvas5")->grab().toImage();
  };
  Type("25");
  ASSERT_THAT(dialogs.Texts(), ElementsAre("Beyond Control Limits! Accept?"));
  const QImage saved = histogram();
  chart.findChild<QPushButton*>("cmdRefresh")->click();
  EXPECT_EQ(saved, histogram());
}

// A gauge that types its readings, as a keyboard does, writes a point whatever the locale, and its
// longer readings take the limit that a typed decimal separator gives.
TEST_F(ReadingEntryTest, ReadsTheDecimalCommaOfTheLocaleAndATypedPointAsIt) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Show();
  Grid().setCurrentCell(1, 1);
  Type("12,5");
  Type("25.004");
  EXPECT_EQ(Cell(1, 1), "12,5");
  EXPECT_EQ(Cell(2, 1), "25,004");
  Type("-1234.56789");
  EXPECT_EQ(Cell(3, 1), "-1234,56789");
  Type("1.2,");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Invalid value in  Readings"));
  EXPECT_THAT(Readings(), ElementsAre("1|1|12.5|M|0", "1|2|25.004|M|0", "1|3|-1234.56789|M|0"));
}

// Text composed from a dead key, or given by an input method, takes the rules of typed keys; a
// refused character empties the reading, and Enter takes no text that keys could not type.
TEST_F(ReadingEntryTest, ComposedTextTakesTheRulesOfTypedKeys) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Show();
  Grid().setCurrentCell(1, 1);
  const struct {
    const char* composed;
    const char* refusal;
  } cases[] = {{"é", "Only numeric values allowed"},
               {"1e30", "Only numeric values allowed"},
               {"5.004", "Only numeric values allowed"},
               {"5,00312345678901", "Length should not be greater than 16"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.composed);
    dialogs.shown.clear();
    QTest::keyClick(&Grid(), '2');
    ComposeIntoEditor(Grid(), QString::fromUtf8(c.composed));
    QTest::keyClick(Editor(), Qt::Key_Return);
    Settle();
    EXPECT_THAT(dialogs.Texts(), ElementsAre(c.refusal));
    EXPECT_THAT(Readings(), IsEmpty());
    if (Editor() != nullptr) QTest::keyClick(Editor(), Qt::Key_Escape);
    Settle();
  }
  QTest::keyClick(&Grid(), '2');
  ComposeIntoEditor(Grid(), "5,004");
  QTest::keyClick(Editor(), Qt::Key_Return);
  Settle();
  EXPECT_THAT(Readings(), ElementsAre("1|1|25.004|M|0"));
}

// A carriage return or a line break that comes with composed text is no Enter: within the text it
// refuses the reading as a key would, at its end it is dropped, and a cell left afterwards without
// Enter saves nothing.
TEST_F(ReadingEntryTest, ALineBreakThatComesWithTextIsNoEnter) {
  Show();
  Grid().setCurrentCell(1, 1);
  const struct {
    const char* composed;
    std::vector<const char*> refusals;
  } cases[] = {{"5\r\n6", {"Only numeric values allowed"}},
               {"5\r6", {"Only numeric values allowed"}},
               {"\n5", {"Only numeric values allowed"}},
               {"5\r\n", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString(c.composed).toStdString());
    dialogs.shown.clear();
    QTest::keyClick(&Grid(), '2');
    ComposeIntoEditor(Grid(), c.composed);
    Settle();
    EXPECT_THAT(dialogs.Texts(), testing::ElementsAreArray(c.refusals));
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), "7");
    Grid().setCurrentCell(2, 2);
    Settle();
    EXPECT_THAT(Readings(), IsEmpty());
    Grid().setCurrentCell(1, 1);
  }
  Type("25.004");
  EXPECT_THAT(Readings(), ElementsAre("1|1|25.004|M|0"));
}

// With the times of entry watched, a reading typed outside them, or a second one within the same
// time, is refused: the operator is told why in one box, the grid shows no reading that is not
// stored, and the log names the parameter's last sample that counts, with the number of its last
// stored reading within its own sample.
TEST_F(ReadingEntryTest, AReadingRefusedForItsTimeOfEntryIsToldAndNotShown) {
  JobFixture().Sample({10, 11, 12, 13, 14}).Sample({10, 11, 12, 13, 14});
  Globals().SampleFrequencyCheck = true;
  Show();
  const auto shown = [this] { return ControlProbe(chart).EntryTable().at(0)[kLastReadingColumn]; };
  const QString before = shown();
  Type("12");
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("The reading 12 is not saved: no times are set for entering readings"));
  EXPECT_EQ(Cell(1, 3), "");
  EXPECT_EQ(shown(), before);
  Execute(Sql("insert into ReadingDumpTime values ('08:00:00 AM', '11:00:00 PM')"));
  Type("13");
  Type("14");
  EXPECT_THAT(Readings().mid(10), ElementsAre("3|1|13|M|0"));
  EXPECT_THAT(dialogs.Texts().mid(1),
              ElementsAre("The reading 14 is not saved: a reading has already been entered "
                          "between 08:00:00 AM and 11:00:00 PM"));
  EXPECT_EQ(Cell(1, 3), "13");
  EXPECT_EQ(Cell(2, 3), "");
  EXPECT_EQ(shown(), "13");
  const QStringList log = ReadLogLines(DailyLogFile(now.date()));
  ASSERT_EQ(log.size(), 2 * 14 + 1);
  EXPECT_THAT(log.mid(7, 2), ElementsAre("SampleNo is 2", "Reading No is 5"));
  EXPECT_THAT(log.mid(21, 2), ElementsAre("SampleNo is 2", "Reading No is 1"));
}

// A homogenised sample does not count: the log names the last one that does.
TEST_F(ReadingEntryTest, TheLogOfARefusedReadingPassesOverAHomogenisedSample) {
  JobFixture().Sample({10, 11, 12, 13, 14}).Sample({10, 11, 12, 13, 14}).Homogenise(2);
  Globals().SampleFrequencyCheck = true;
  Show();
  Type("12");
  const QStringList log = ReadLogLines(DailyLogFile(now.date()));
  ASSERT_EQ(log.size(), 15);
  EXPECT_THAT(log.mid(7, 2), ElementsAre("SampleNo is 1", "Reading No is 5"));
}

// A parameter without a sample size takes no reading, and the operator learns why at the first
// key, on a chart of samples as on one of readings.
TEST_F(ReadingEntryTest, TellsWhyAParameterWithoutASampleSizeTakesNoReading) {
  Execute(Sql("update JobParameter set SampleSize = 0"));
  Show();
  for (const char* menu : {"mnuXBarR", "mnuXChart"}) {
    SCOPED_TRACE(menu);
    chart.findChild<QAction*>(menu)->trigger();
    dialogs.shown.clear();
    Type("12");
    EXPECT_THAT(dialogs.Texts(),
                ElementsAre("Parameter P has no sample size: the reading is not saved"));
    EXPECT_THAT(Readings(), IsEmpty());
  }
}

TEST_F(ReadingEntryTest, StoresNothingForKeysThatMakeNoNumber) {
  Show();
  Grid().setCurrentCell(1, 1);
  for (const char* text : {"a", "-", "-.", "+"}) Type(text);
  EXPECT_THAT(Readings(), IsEmpty());
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("Only numeric values allowed", "Only numeric values allowed"));
  Type("12");
  EXPECT_THAT(Readings(), SizeIs(1));
}

// The box that refuses a key takes the focus while it is open, and the keys typed meanwhile; the
// reading cut short by it is not saved.
TEST_F(ReadingEntryTest, DiscardsTheReadingThatARefusedKeyCutShort) {
  Show();
  Grid().setCurrentCell(1, 1);
  dialogs.while_open = [this] {
    QFocusEvent left(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(Editor(), &left);
  };
  for (const char* text : {"25,", "12345678901"}) {
    QTest::keyClick(&Grid(), text[0]);
    QTest::keyClicks(Editor(), text + 1);
    Settle();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "");
    QTest::keyClick(Editor(), Qt::Key_Return);
    Settle();
    EXPECT_THAT(Readings(), IsEmpty());
    QTest::keyClick(Editor(), Qt::Key_Escape);
    Settle();
  }
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("Only numeric values allowed", "Length should not be greater than 10"));
  Type("25.003");
  EXPECT_THAT(Readings(), ElementsAre("1|1|25.003|M|0"));
}

TEST_F(ReadingEntryTest, OpensOnlyTheEmptyCellsOfThePendingColumnOnTheMonitor) {
  Show();
  for (const auto& [row, column] : {std::pair{1, 2}, {0, 1}, {7, 1}, {8, 1}}) {
    Grid().setCurrentCell(row, column);
    Type("12");
  }
  EXPECT_THAT(Readings(), IsEmpty());
  Grid().setCurrentCell(1, 1);
  Type("12");
  EXPECT_THAT(Readings(), SizeIs(1));

  chart.SetCallingForm("frmChart");
  Grid().setCurrentCell(2, 1);
  Type("13");
  EXPECT_THAT(Readings(), SizeIs(1));
}

// The host may name the parameter in other letters than its rows, which the database matches all
// the same: the job is shown whole, its open sample in the grid, and a typed reading is shown.
TEST_F(ReadingEntryTest, ShowsTheWholeJobOfAParameterNamedInOtherLetters) {
  JobFixture().Sample({10, 11, 12, 13, 14}).Sample({11, 12, 13, 14, 15}).OpenSample({10, 11});
  chart.resize(1024, 700);
  SetUpStation(chart, ConnectionString(), {.codes = "p", .form = "frmMonitor"});
  chart.SetDatabase("SQLITE");
  const HoverSlot* points = ControlProbe(chart).Engine().upper_hover.Slot(4);
  ASSERT_NE(points, nullptr);
  EXPECT_THAT(points->written(), SizeIs(2));
  EXPECT_EQ(Cell(1, 3), "10");
  EXPECT_EQ(Cell(2, 3), "11");
  EXPECT_EQ(Current(), std::pair(3, 3));
  Type("12");
  EXPECT_EQ(Readings().back(), "3|3|12|M|0");
  EXPECT_EQ(Cell(3, 3), "12");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// A stored reading of 0 is a reading: its cell does not open, nor does an empty row after the next
// place, and the reading typed there is stored nowhere.
TEST_F(ReadingEntryTest, OpensOnlyTheNextPlaceOfTheOpenSampleAndNotAStoredZero) {
  JobFixture().Sample({10, 11, 12, 13, 14}).OpenSample({10, 0});
  Show();
  EXPECT_EQ(Cell(2, 2), "0");
  for (const int row : {2, 4}) {
    Grid().setCurrentCell(row, 2);
    Type("20.003");
  }
  EXPECT_THAT(dialogs.Texts(), ElementsAre(kNoReadingHere, kNoReadingHere));
  EXPECT_THAT(Readings().mid(5), ElementsAre("2|1|10|NULL|NULL", "2|2|0|NULL|NULL"));
  Grid().setCurrentCell(3, 2);
  Type("20.003");
  EXPECT_THAT(Readings().mid(5),
              ElementsAre("2|1|10|NULL|NULL", "2|2|0|NULL|NULL", "2|3|20.003|M|0"));
}

// The readings of a formula parameter are worked out, never typed: its cells do not open, and the
// box says why, whether the formula names other parameters or the parameter itself.
TEST_F(ReadingEntryTest, AFormulaParameterTakesNoTypedReadingAndSaysWhy) {
  for (const char* formula : {"A+B", "P*2"}) {
    SCOPED_TRACE(formula);
    Execute(Sql("update JobParameter set Formulae = {}", QString(formula)));
    dialogs.shown.clear();
    Show();
    Type("10.5");
    EXPECT_THAT(dialogs.Texts(),
                ElementsAre(QString("The readings of this parameter are worked out by its formula "
                                    "%1: they cannot be typed")
                                .arg(formula)));
    EXPECT_THAT(Readings(), IsEmpty());
  }
}

// A reading saved after a page back shows the newest page in the grid, as in the chart.
TEST_F(ReadingEntryTest, AReadingSavedAfterAPageBackShowsTheNewestPage) {
  JobFixture job;
  for (int k = 0; k < 25; ++k) job.Sample({10, 11, 12, 13, 14});
  job.OpenSample({10});
  Show();
  chart.findChild<QPushButton*>("cmdPrev")->click();
  const int serial_row = Grid().rowCount() - 1;
  ASSERT_EQ(Cell(serial_row, 1), "1");
  Type("12");
  EXPECT_EQ(Readings().back(), "26|2|12|M|0");
  EXPECT_EQ(Cell(serial_row, 1), "6");
  EXPECT_EQ(Cell(serial_row, 20), "25");
  EXPECT_EQ(Cell(2, 21), "12");
  std::vector<int> plotted;
  for (const auto& [position, point] :
       ControlProbe(chart).Engine().upper_hover.Slot(4)->written()) {
    plotted.push_back(point.sample_no);
  }
  EXPECT_EQ(plotted.front(), 6);
  EXPECT_EQ(plotted.back(), 25);
}

TEST_F(ReadingEntryTest, ShowsWhatTheDatabaseHoldsAfterAFailedSave) {
  Show();
  Grid().setCurrentCell(1, 1);
  Type("10");
  CurrentEnvironment().before_statement = [](std::string_view text) {
    if (QString::fromUtf8(text).contains("insert into JobReading", Qt::CaseInsensitive)) {
      throw Error(ErrorNumber::kDatabase, "disk full");
    }
  };
  Grid().setCurrentCell(2, 1);
  Type("12");
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
  EXPECT_EQ(Cell(1, 1), "10");
  EXPECT_EQ(Cell(2, 1), "");

  CurrentEnvironment().before_statement = nullptr;
  Grid().setCurrentCell(2, 1);
  Type("12");
  EXPECT_THAT(Readings(), ElementsAre("1|1|10|M|0", "1|2|12|M|0"));
  EXPECT_EQ(Cell(2, 1), "12");
}

// Sample 1 holds 10 to 14. A statement that fails before the save's commit stores nothing; one
// that fails after it leaves the reading stored, and the screen shows it: its cell, the cursor at
// the next reading, which is taken as any other. The box says that the reading was saved, and the
// sample with it when the reading completed one.
TEST_F(ReadingEntryTest, AFailureAfterTheCommitShowsTheReadingAsSaved) {
  struct Case {
    const char* name;
    const char* inspection;  // "Y": in full, on the chart of readings.
    std::vector<double> open;
    bool foreign;                // Another station stores the open sample's next reading first.
    std::pair<int, int> cell;    // Of the 25 typed.
    std::pair<int, int> second;  // Of the 26 typed after it.
    const char* saved;           // What a box after the commit says first.
  };
  KeepDatabase();
  const char* reading = "The reading 25 was saved.";
  const char* sample = "The reading 25 was saved, and with it sample 2.";
  for (const Case& c :
       {Case{"open sample", "N", {10, 11, 12}, false, {4, 2}, {5, 2}, reading},
        Case{"completed sample", "N", {10, 11, 12, 13}, false, {5, 2}, {1, 3}, sample},
        Case{"another station", "N", {10, 11}, true, {4, 2}, {5, 2}, reading},
        Case{"chart of readings", "Y", {10, 11, 12}, false, {1, 9}, {1, 10}, reading}}) {
    SCOPED_TRACE(c.name);
    const qsizetype before = 5 + std::ssize(c.open) + (c.foreign ? 1 : 0);
    FailEachStatementInTurn(
        dialogs,
        {.prepare =
             [&] {
               RestoreDatabase();
               JobFixture()
                   .Parameter({{"CentPercentInspInd", c.inspection}})
                   .Sample({10, 11, 12, 13, 14})
                   .OpenSample(c.open);
               Show();
               if (c.foreign) InsertForeignReading(2, 3, 12);
             },
         .write = [&] { Type("25"); },
         .check =
             [&](const StatementFault& fault) {
               const auto [row, column] = fault.after_commit ? c.second : c.cell;
               EXPECT_EQ(Readings().size(), before + (fault.after_commit ? 1 : 0));
               EXPECT_EQ(Cell(c.cell.first, c.cell.second), fault.after_commit ? "25" : "");
               EXPECT_EQ(Current(), std::pair(row, column));
               EXPECT_EQ(
                   dialogs.Errors().back().startsWith(QString(c.saved) + " Then this failed:"),
                   fault.after_commit);
               Type("26");
               EXPECT_EQ(Readings().size(), before + (fault.after_commit ? 2 : 1));
               EXPECT_EQ(Cell(row, column), "26");
             }});
  }
}

TEST_F(ReadingEntryTest, OpensNoCellOfAnArchivedJob) {
  JobFixture({2, "P", true}).Parameter({{"SampleSize", 5}}).Sample({10, 11, 12, 13, 14});
  chart.SetHistoryJob(true);
  Show("frmMonitor", 2);
  ASSERT_EQ(Cell(6, 1), "12");
  Grid().setCurrentCell(1, 2);
  QTest::keyClick(&Grid(), '1');
  EXPECT_EQ(Editor(), nullptr);
  Type("12");
  EXPECT_THAT(RowsOf(Sql("select * from HistoryJobReading")), SizeIs(5));
  EXPECT_THAT(Readings(), IsEmpty());
}

TEST_F(ReadingEntryTest, OpensTheNextReadingOfAnIndividualsChartWithoutReadings) {
  Show();
  chart.findChild<QAction*>("mnuXChart")->trigger();
  Grid().setCurrentCell(1, 2);
  Type("12");
  EXPECT_THAT(Readings(), IsEmpty());
  Grid().setCurrentCell(1, 1);
  Type("12");
  Grid().setCurrentCell(1, 2);
  Type("13");
  EXPECT_THAT(Readings(), ElementsAre("1|1|12|M|0", "1|2|13|M|0"));
}

// A limit rule, and the limits stored after one sample of 10, 12, 11, 13, 14 is typed.
struct LimitRule {
  const char* name;
  Columns rule;
  const char* after;
};

class StoredLimitsTest : public ReadingEntryTest, public testing::WithParamInterface<LimitRule> {};

// A completed sample stores the limits that its save works out and keeps the others as stored.
// The loaded parameter shows its range limits in place of the S limits until a block is full, and
// an empty limit as 0; neither is stored.
TEST_P(StoredLimitsTest, ACompletedSampleKeepsTheStoredLimitsItDoesNotWorkOut) {
  JobFixture()
      .Parameter({{"LCLr", std::nullopt}, {"UCLs", 0.5}, {"LCLs", 0.1}})
      .Parameter(GetParam().rule);
  Show();
  Grid().setCurrentCell(1, 1);
  for (const char* text : {"10", "12", "11", "13", "14"}) Type(text);
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter")),
              ElementsAre(GetParam().after));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// With blocks of five the first sample works out no limit, nor does a rule without a block length.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredLimitsTest,
    testing::Values(LimitRule{"EveryBlock",
                              {{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 5}},
                              "20|5|8|NULL|0.5|0.1"},
                    LimitRule{"NoBlockLength",
                              {{"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 0}},
                              "20|5|8|NULL|0.5|0.1"}),
    [](const testing::TestParamInfo<LimitRule>& info) { return std::string(info.param.name); });

// A new job shown after one whose sample was typed takes its first reading in X1 of the first
// column: the counts of the job before are not kept.
TEST_F(ReadingEntryTest, TakesTheFirstReadingOfANewJobShownAfterAnother) {
  Show();
  Grid().setCurrentCell(1, 1);
  for (const char* text : {"10", "12", "11", "13", "14"}) Type(text);
  JobFixture({2, "P"}).Parameter({{"SampleSize", 5}, {"LSLValue", 0}, {"USLValue", 30}});
  Execute(Sql("update WoQapParameter set Chart = '1111'"));
  chart.SetJobSerialNo(2);
  chart.SetDatabase("SQLITE");
  Grid().setCurrentCell(1, 1);
  Type("10");
  EXPECT_THAT(RowsOf(Sql("select JobSerialNo, SampleNo, ReadingSerialNo from JobReading "
                         "where JobSerialNo = 2")),
              ElementsAre("2|1|1"));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// With the statistics over the last two samples, the panel's Readings still counts every reading
// of the parameter, as after the load: 24, then 25 once the 15 completes sample 5, then 26.
TEST_F(ReadingEntryTest, TheReadingsTotalCountsEveryReadingUnderAWindowOfLastSamples) {
  struct Case {
    const char* inspection;
    const char* chart;
  };
  const auto total = [this] { return chart.findChild<QLabel*>("lblTotalReadingsValue")->text(); };
  KeepDatabase();
  for (const Case& c : {Case{"N", "XBARR"}, Case{"Y", "XMR"}}) {
    SCOPED_TRACE(c.chart);
    RestoreDatabase();
    JobFixture()
        .Parameter({{"CpkPpkLastSamples", 2}, {"CentPercentInspInd", c.inspection}})
        .Sample({10, 11, 12, 13, 14})
        .Sample({10, 11, 12, 13, 14})
        .Sample({20, 21, 22, 23, 24})
        .Sample({10, 11, 12, 13, 14})
        .OpenSample({10, 11, 12, 13});
    SaveSetting("DefaultChartFor100PerCent", c.chart);
    Show();
    ASSERT_EQ(total(), "24");
    Type("15");
    EXPECT_EQ(total(), "25");
    Type("16");
    EXPECT_EQ(total(), "26");
    EXPECT_THAT(Readings(), SizeIs(26));
  }
}

// A load whose parameter details fail to read says so once and shows nothing half-loaded: no
// figures, and no cell that takes a reading. A Refresh shows the job, and the next reading goes on
// where sample 2 stands.
TEST_F(ReadingEntryTest, AFailedLoadShowsOneBoxAndNothingHalfLoadedUntilARefresh) {
  JobFixture().Sample({10, 11, 12, 13, 14}).OpenSample({10, 11, 12});
  const auto label = [this](const char* name) { return chart.findChild<QLabel*>(name)->text(); };
  bool failed = false;
  CurrentEnvironment().before_statement = [&failed](std::string_view statement) {
    if (!failed && QString::fromUtf8(statement).startsWith("select JP.LSLValue, JP.USLValue")) {
      failed = true;
      throw Error(ErrorNumber::kDatabase, "disk full");
    }
  };
  Show();
  CurrentEnvironment().before_statement = nullptr;
  ASSERT_TRUE(failed);
  EXPECT_THAT(dialogs.Errors(), ElementsAre("-2147467259  disk full UpdateParameterDetails()"));
  EXPECT_EQ(label("lblMaxValue"), " ");
  EXPECT_EQ(label("lblTotalReadingsValue"), "");
  Type("25");
  EXPECT_THAT(Readings(), SizeIs(8));

  chart.findChild<QPushButton*>("cmdRefresh")->click();
  EXPECT_EQ(label("lblMaxValue"), "14.0000");
  EXPECT_EQ(label("lblTotalReadingsValue"), "8");
  EXPECT_EQ(Current(), std::pair(4, 2));
  Type("26");
  EXPECT_EQ(Readings().back(), "2|4|26|M|0");
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
}

}  // namespace
}  // namespace spc
