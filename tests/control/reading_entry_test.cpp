// Readings typed into the control's grid, as an operator types them.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "controlchart/ocx_control_chart.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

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
    chart.SetConnString(ConnectionString());
    chart.SetJobSerialNo(job);
    chart.SetParameterCodes("P");
    chart.SetFilterCount(20);
    chart.SetCallingForm(form);
    chart.SetVisibleButton(true);
    chart.SetDatabase("SQLITE");
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Grid().item(row, column);
    return item == nullptr ? QString() : item->text();
  }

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

TEST_F(ReadingEntryTest, ReadsTheDecimalCommaOfTheLocaleAndRefusesThePoint) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Show();
  Grid().setCurrentCell(1, 1);
  Type("12,5");
  EXPECT_EQ(Cell(1, 1), "12,5");
  Type("1.5");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Only numeric values allowed"));
  EXPECT_THAT(Readings(), ElementsAre("1|1|12.5|M|0", "1|2|15|M|0"));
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

// The box that refuses a key takes the focus while it is open; the editor keeps the typed text.
TEST_F(ReadingEntryTest, KeepsTheEditorOpenThroughARefusedKey) {
  Show();
  Grid().setCurrentCell(1, 1);
  dialogs.while_open = [this] {
    QFocusEvent left(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(Editor(), &left);
  };
  QTest::keyClick(&Grid(), '1');
  QTest::keyClicks(Editor(), "2a");
  Settle();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "12");
  QTest::keyClick(Editor(), Qt::Key_Return);
  Settle();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Only numeric values allowed"));
  EXPECT_THAT(Readings(), ElementsAre("1|1|12|M|0"));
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

}  // namespace
}  // namespace spc
