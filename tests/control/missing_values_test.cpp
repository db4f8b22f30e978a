// A reading row that another system stored without a value, met on a shown control: it keeps its
// place in its sample and counts as no reading, and typing, completing a sample and deleting go on.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Family {
  const char* menu_entry;
  const char* inspection;  // CentPercentInspInd.
};

std::string Describe(const testing::TestParamInfo<Family>& info) {
  return std::string(info.param.menu_entry).substr(3) +
         (info.param.inspection == std::string("Y") ? "InFull" : "Sampled");
}

// Samples of three, specification 0 to 30, mean limits 5 to 20. Sample 1 (10, -, 11) and the open
// sample 3 (12, -) each lack their second reading.
class ReadingWithoutValueTest : public DatabaseTest, public testing::WithParamInterface<Family> {
 protected:
  ReadingWithoutValueTest() {
    job.Parameter({{"SampleSize", 3},
                   {"LSLValue", 0},
                   {"USLValue", 30},
                   {"LCLXBar", 5},
                   {"UCLXBar", 20},
                   {"CentPercentInspInd", GetParam().inspection}});
    job.Sample({10, 12, 11}).Sample({11, 12, 13}).OpenSample({12, 14});
    // Without its date and time too, as another system may store such a row.
    Execute(
        Sql("update JobReading set Reading = null, ReadingDate = null, ReadingTime = null "
            "where ReadingSerialNo = 2 and SampleNo <> 2"));
  }

  void Show() {
    ShowToAnAdministrator(chart, ConnectionString());
    chart.findChild<QAction*>(GetParam().menu_entry)->trigger();
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }
  QString Label(const char* name) { return chart.findChild<QLabel*>(name)->text(); }
  // Types at the cell where the control put the cursor.
  void Type(const QString& text) { TypeIntoGrid(Grid(), text); }

  // No box tells of a missing value or a sample size of 0.
  void ExpectNoArithmeticBox() {
    for (const QString& text : dialogs.Texts()) {
      EXPECT_FALSE(text.contains("Invalid use of Null")) << text.toStdString();
      EXPECT_FALSE(text.contains("Division by zero")) << text.toStdString();
    }
  }

  JobFixture job;
  OcxControlChart chart;
  ControlProbe probe{chart};
};

// Sample 3 completes with the reading that fills its third place: 12 and 15 have the mean 13.5 and
// the range 3. Sample 4 takes the next three: 10, 12, 11.
TEST_P(ReadingWithoutValueTest, ReadingsAreTypedAndSamplesComplete) {
  Show();
  // After the eight places taken, on a chart of readings; in place 3 of sample 3 on the others.
  const QString chart = GetParam().menu_entry;
  const bool of_readings = chart == "mnuXChart" || chart == "mnuXMRChart";
  EXPECT_EQ(std::pair(Grid().currentRow(), Grid().currentColumn()),
            of_readings ? std::pair(1, 9) : std::pair(3, 3));
  for (const char* text : {"15", "10", "12", "11"}) Type(text);
  ExpectNoArithmeticBox();
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange from JobSample where SampleNo > 2")),
              ElementsAre("3|13.5|3", "4|11|2"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading from JobReading "
                         "where SampleNo >= 3 order by SampleNo, ReadingSerialNo")),
              ElementsAre("3|1|12", "3|2|NULL", "3|3|15", "4|1|10", "4|2|12", "4|3|11"));
  // 10 and 11, 11 to 13, 12 and 15, 10 to 12.
  EXPECT_EQ(Label("lblTotalReadingsValue"), "10");
  if (chart == "mnuMedianchart") {
    std::vector<double> medians;
    for (const ChartRecord& record : std::get<ChartRecords>(probe.Records())) {
      medians.push_back(record.upper.value_or(-1));
    }
    EXPECT_THAT(medians, ElementsAre(10.5, 12, 13.5, 11));
  }
}

// The entry form's row: the last reading is 12, the last with a value; of the eight places six
// hold a reading; the open sample stands at its second place of three.
TEST_P(ReadingWithoutValueTest, TheEntryRowCountsOnlyReadingsWithAValue) {
  Show();
  ASSERT_THAT(probe.EntryTable(), testing::SizeIs(1));
  const ParameterEntryRow& row = probe.EntryTable().front();
  const bool in_full = GetParam().inspection == std::string("Y");
  EXPECT_EQ(row[kLastReadingColumn], "12");
  EXPECT_EQ(row[kProgressColumn], in_full ? "6" : "3");
  EXPECT_EQ(row[kReadingNoColumn], "2/3");
}

// The total of readings is the same whichever way the chart came to be drawn: 6 at the load, 7
// after 15 is typed, 7 on a control that loads them afresh.
TEST_P(ReadingWithoutValueTest, TheTotalOfReadingsCountsOnlyValuesOnEveryRoad) {
  Show();
  EXPECT_EQ(Label("lblTotalReadingsValue"), "6");
  Type("15");
  EXPECT_EQ(Label("lblTotalReadingsValue"), "7");
  OcxControlChart reloaded;
  ShowToAnAdministrator(reloaded, ConnectionString());
  reloaded.findChild<QAction*>(GetParam().menu_entry)->trigger();
  EXPECT_EQ(reloaded.findChild<QLabel*>("lblTotalReadingsValue")->text(), "7");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

class MovingRangeRowTest : public ReadingWithoutValueTest {};

// The moving range row of the individuals grid: a row without a value has none, and the reading
// after it takes its range against the reading before it. Places: 10, -, 11, 11, 12, 13, 12, -, 15.
TEST_P(MovingRangeRowTest, RowsWithoutAValueHaveNone) {
  Show();
  Type("15");
  QTableWidget& grid = Grid();
  const int moving_range_row = grid.rowCount() - 2;
  QStringList shown;
  for (int column = 1; column <= 9; ++column) {
    const QTableWidgetItem* item = grid.item(moving_range_row, column);
    shown << (item == nullptr ? QString() : item->text());
  }
  EXPECT_THAT(shown, ElementsAre("0.0", "", "1.0", "0.0", "1.0", "1.0", "1.0", "", "3.0"));
}

class LastReadingDeletionTest : public ReadingWithoutValueTest {};

// The last reading of sample 3 is its first, 12, the row after it no reading: it goes alone. The
// row without a value keeps its place 2 and the remark another system gave it, so 15 takes place
// 3 and completes sample 3 by itself; 16 starts sample 4.
TEST_P(LastReadingDeletionTest, TheRowAfterItKeepsItsPlaceAndItsRemark) {
  Execute(
      Sql("insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
          "SrNo, Remarks) values (1, 'P', 3, 2, 1, 'probe changed')"));
  Show();
  ChoosePointMenuEntry(chart, FindPoint(chart, "Reading No. : 7\n"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select ReadingSerialNo, Reading from JobReading where SampleNo = 3")),
              ElementsAre("2|NULL"));
  chart.findChild<QAction*>("mnuXBarR")->trigger();
  for (const char* text : {"15", "16"}) Type(text);
  ExpectNoArithmeticBox();
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading from JobReading "
                         "where SampleNo >= 3 order by SampleNo, ReadingSerialNo")),
              ElementsAre("3|2|NULL", "3|3|15", "4|1|16"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange from JobSample where SampleNo > 2")),
              ElementsAre("3|15|0"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Remarks from EventRemarks")),
              ElementsAre("3|2|probe changed"));
}

INSTANTIATE_TEST_SUITE_P(Families, ReadingWithoutValueTest,
                         testing::Values(Family{"mnuXBarR", "N"}, Family{"mnuXBarS", "N"},
                                         Family{"mnuMedianchart", "N"}, Family{"mnuXChart", "N"},
                                         Family{"mnuXMRChart", "Y"}, Family{"mnuXBarR", "Y"},
                                         Family{"mnuMedianchart", "Y"}),
                         Describe);
INSTANTIATE_TEST_SUITE_P(Individuals, MovingRangeRowTest,
                         testing::Values(Family{"mnuXMRChart", "Y"}), Describe);
INSTANTIATE_TEST_SUITE_P(ChartsOfReadings, LastReadingDeletionTest,
                         testing::Values(Family{"mnuXChart", "N"}, Family{"mnuXChart", "Y"}),
                         Describe);

class MedianLimitsTest : public DatabaseTest {
 protected:
  // The job's parameter as the median chart shows it.
  const ParameterRecord& OnTheMedianChart(OcxControlChart& chart) {
    ShowToAnAdministrator(chart, ConnectionString());
    chart.findChild<QAction*>("mnuMedianchart")->trigger();
    return ControlProbe(chart).Jobs().front().Parameters.front();
  }

  // A job of samples of three whose median limits are worked out again every two samples.
  static JobFixture InRepeatedBlocksOfTwo(const std::vector<std::vector<double>>& samples) {
    JobFixture job;
    job.Parameter({{"SampleSize", 3}, {"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
    for (const std::vector<double>& sample : samples) job.Sample(sample);
    return job;
  }
};

// Median limits fixed on the first two samples, (10, 11, 12) and a sample whose three rows another
// system stored without a value, with its sample row of range 2: only the first has a median, 11,
// so the limits are 11 ± 1.187 × 2, at the load and after the third sample is deleted on the
// X-bar chart alike.
TEST_F(MedianLimitsTest, TheFirstBlockTakesTheMediansOfItsOwnSamples) {
  JobFixture job;
  job.Parameter({{"SampleSize", 3}, {"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 2}})
      .Sample({10, 11, 12})
      .Sample({10, 11, 12})
      .Sample({13, 14, 15});
  // The sample row stays as the other system wrote it.
  Execute(Sql("update JobReading set Reading = null where SampleNo = 2"));
  OcxControlChart chart;
  ShowToAnAdministrator(chart, ConnectionString());
  chart.findChild<QAction*>("mnuMedianchart")->trigger();
  const auto limits = [&] {
    const ParameterRecord& parameter = ControlProbe(chart).Jobs().front().Parameters.front();
    return std::pair(parameter.UCLMedian.value_or(-1), parameter.LCLMedian.value_or(-1));
  };
  EXPECT_EQ(limits(), std::pair(13.374, 8.626));
  chart.findChild<QAction*>("mnuXBarR")->trigger();
  ChoosePointMenuEntry(chart, FindPoint(chart, "   Sample No :  3"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "2"));
  EXPECT_EQ(limits(), std::pair(13.374, 8.626));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Sample 6 of six deleted from the X-bar/R chart's menu: the median chart shows the limits of the
// complete blocks left, samples 1 to 4 of the medians 11, 12, 12 and 13 and the ranges 2, 2, 4 and
// 2, 12 +- 1.187 x 2.5, as the control opened again shows them, and not those of 5 and 6.
TEST_F(MedianLimitsTest, TheMedianChartKeepsNoDeletedSample) {
  InRepeatedBlocksOfTwo(
      {{10, 11, 12}, {11, 12, 13}, {10, 12, 14}, {12, 13, 14}, {12, 14, 16}, {13, 14, 15}});
  OcxControlChart chart;
  ShowToAnAdministrator(chart, ConnectionString());
  ChoosePointMenuEntry(chart, FindPoint(chart, "   Sample No :  6"), "mnuDeleteReading");
  chart.findChild<QAction*>("mnuMedianchart")->trigger();
  const ParameterRecord& parameter = ControlProbe(chart).Jobs().front().Parameters.front();
  EXPECT_EQ(std::pair(parameter.UCLMedian.value_or(-1), parameter.LCLMedian.value_or(-1)),
            std::pair(14.968, 9.033));
  OcxControlChart opened_again;
  const ParameterRecord& again = OnTheMedianChart(opened_again);
  EXPECT_EQ(std::pair(again.UCLMedian.value_or(-1), again.LCLMedian.value_or(-1)),
            std::pair(14.968, 9.033));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Median limits over repeated blocks of two, after a homogenised sample 1: samples 2 (10, 11,
// 12), 3, whose three rows another system stored without a value and whose sample row it left,
// 4 (13, 14, 15) and 5 (14, 15, 16), each of range 2. The blocks are samples 2 to 5, of the
// medians 11, 14 and 15: 13.333333 +- 1.187 x 2, drawn as stored, whether the parameter is sampled
// or inspected in full.
TEST_F(MedianLimitsTest, TheBlocksTakeTheMediansOfTheirOwnSamples) {
  JobFixture job =
      InRepeatedBlocksOfTwo({{9, 9, 9}, {10, 11, 12}, {10, 11, 12}, {13, 14, 15}, {14, 15, 16}});
  job.Homogenise(1);
  Execute(Sql("update JobReading set Reading = null where SampleNo = 3"));
  for (const char* inspection : {"N", "Y"}) {
    job.Parameter({{"CentPercentInspInd", inspection}});
    OcxControlChart chart;
    const ParameterRecord& parameter = OnTheMedianChart(chart);
    const ControlProbe probe(chart);
    using Limits = std::pair<std::optional<double>, std::optional<double>>;
    EXPECT_EQ(Limits(parameter.UCLMedian, parameter.LCLMedian), Limits(15.707, 10.959))
        << inspection;
    const ChartLimits& drawn = probe.Engine().limits;
    EXPECT_EQ(Limits(drawn.UCLXBar, drawn.LCLXBar), Limits(15.707, 10.959)) << inspection;
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A block of two: sample 1 (10, 11, 12) and sample 2, whose three rows another system stored
// without a value and whose sample row of range 2 it left. The block is complete, and its one
// median, 11, is its centre: 11 +- 1.187 x 2, whether the limits are fixed on it or repeated,
// over the range limits stored. Without sample 2's row the block is not complete, and the median
// chart keeps the X-bar chart's limits, 5 to 20.
TEST_F(MedianLimitsTest, ASampleWithoutValuesCompletesItsBlockWhereItsRowIsLeft) {
  JobFixture job;
  job.Parameter(
         {{"SampleSize", 3}, {"RecalcLimitAfterSamples", 2}, {"LCLXBar", 5}, {"UCLXBar", 20}})
      .Sample({10, 11, 12})
      .Sample({10, 11, 12});
  Execute(Sql("update JobReading set Reading = null where SampleNo = 2"));
  // The figures are stored: the load leaves them as they are.
  Execute(Sql("update JobSample set ColorStatus = 'R'"));
  struct Case {
    bool row_left;
    const char* recalculation;
    std::pair<double, double> limits;
  };
  for (const auto& [row_left, recalculation, limits] :
       {Case{true, "N", {13.374, 8.626}}, Case{true, "Y", {13.374, 8.626}},
        Case{false, "N", {20, 5}}, Case{false, "Y", {20, 5}}}) {
    if (!row_left) Execute(Sql("delete from JobSample where SampleNo = 2"));
    job.Parameter({{"RepetativeReCalc", recalculation}});
    OcxControlChart chart;
    const ParameterRecord& parameter = OnTheMedianChart(chart);
    EXPECT_EQ(std::pair(parameter.UCLMedian.value_or(-1), parameter.LCLMedian.value_or(-1)), limits)
        << recalculation << row_left;
    EXPECT_THAT(
        RowsOf(Sql("select UCLr, LCLr from JobParameter")),
        ElementsAre(
            QString("%1|%2").arg(parameter.UCLr.value_or(-1)).arg(parameter.LCLr.value_or(-1))))
        << recalculation << row_left;
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Repeated blocks of two over samples 1 (10, 11, 12), 2 (20, 21, 22), 3 (13, 14, 15) and 4 (16,
// 17, 18), each of range 2, where another system marked sample 2's row homogenised and left its
// readings unmarked: sample 2 does not count, and the last block is samples 1 and 3, of the
// medians 11 and 14: 12.5 +- 1.187 x 2.
TEST_F(MedianLimitsTest, ASampleThatDoesNotCountGivesItsBlockNoMedian) {
  InRepeatedBlocksOfTwo({{10, 11, 12}, {20, 21, 22}, {13, 14, 15}, {16, 17, 18}});
  Execute(Sql("update JobSample set HomogenizationInd = 'Y' where SampleNo = 2"));
  OcxControlChart chart;
  const ParameterRecord& parameter = OnTheMedianChart(chart);
  EXPECT_EQ(std::pair(parameter.UCLMedian.value_or(-1), parameter.LCLMedian.value_or(-1)),
            std::pair(14.874, 10.126));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A single-instrument job in samples of four, whose open samples 1 hold 12 and 14; P's has a row
// without a value after them, which is no later reading. P's last reading, 14, goes alone, for P
// only or for both parameters; P's row without a value keeps its place.
class SingleInstrumentDeletionTest : public DatabaseTest,
                                     public testing::WithParamInterface<Family> {};

TEST_P(SingleInstrumentDeletionTest, ARowWithoutAValueAfterTheLastReadingLetsItGo) {
  const Columns columns{{"SampleSize", 4}, {"CentPercentInspInd", GetParam().inspection}};
  JobFixture().Job({{"SingleInstrument", "Y"}}).Parameter(columns).OpenSample({12, 14, 0});
  JobFixture({1, "Q"}).Parameter(columns).OpenSample({12, 14});
  Execute(Sql("update JobReading set Reading = null where ReadingSerialNo = 3"));
  KeepDatabase();
  struct Case {
    std::deque<Answer> answers;  // To "only for the selected parameter?" and "for all?".
    std::vector<QString> rows;
  };
  for (const Case& c : {Case{{Answer::kYes}, {"P|1|12", "P|3|NULL", "Q|1|12", "Q|2|14"}},
                        Case{{Answer::kNo, Answer::kYes}, {"P|1|12", "P|3|NULL", "Q|1|12"}}}) {
    RestoreDatabase();
    OcxControlChart chart;
    ShowToAnAdministrator(chart, ConnectionString());
    chart.findChild<QAction*>(GetParam().menu_entry)->trigger();
    dialogs.shown.clear();
    dialogs.answers = c.answers;
    ChoosePointMenuEntry(chart, PointOnCanvas(chart, 1), "mnuDeleteReading");
    EXPECT_EQ(dialogs.Texts().size(), c.answers.size());
    for (const QString& text : dialogs.Texts()) EXPECT_TRUE(text.startsWith("Are you sure"));
    EXPECT_THAT(RowsOf(Sql("select PartParaCode, ReadingSerialNo, Reading from JobReading "
                           "order by 1, 2")),
                testing::ElementsAreArray(c.rows));
  }
}

INSTANTIATE_TEST_SUITE_P(ChartsOfReadings, SingleInstrumentDeletionTest,
                         testing::Values(Family{"mnuXChart", "N"}, Family{"mnuXMRChart", "Y"}),
                         Describe);

struct DefaultChart {
  const char* chart;
  const char* inspection;
  std::pair<int, int> cursor;  // Row and column of the grid.
};

// The job's only rows, the open sample's first two places in samples of three, were stored
// without a value, and the job is shown with the chart that its inspection takes by default. The
// cursor stands after them: in X3 on a chart of readings, in reading row 3 of the first sample on
// the others. 15 takes place 3, completes sample 1 by itself and shows where the cursor stood.
class RowsWithoutValuesOnlyTest : public DatabaseTest,
                                  public testing::WithParamInterface<DefaultChart> {};

TEST_P(RowsWithoutValuesOnlyTest, TheFirstReadingGoesAfterThem) {
  const DefaultChart& c = GetParam();
  SaveSetting(
      c.inspection == std::string("Y") ? "DefaultChartFor100PerCent" : "DefaultChartForSampling",
      c.chart);
  JobFixture().Parameter({{"CentPercentInspInd", c.inspection}}).OpenSample({12, 14});
  Execute(Sql("update JobReading set Reading = null, ReadingDate = null, ReadingTime = null"));
  OcxControlChart chart;
  ShowToAnAdministrator(chart, ConnectionString());
  QTableWidget& grid = *chart.findChild<QTableWidget*>("grdReading");
  EXPECT_EQ(std::pair(grid.currentRow(), grid.currentColumn()), c.cursor);
  TypeIntoGrid(grid, "15");
  EXPECT_THAT(RowsOf(Sql("select ReadingSerialNo, Reading from JobReading order by 1")),
              ElementsAre("1|NULL", "2|NULL", "3|15"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange from JobSample")),
              ElementsAre("1|15|0"));
  const QTableWidgetItem* typed = grid.item(c.cursor.first, c.cursor.second);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->text().toDouble(), 15);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Families, RowsWithoutValuesOnlyTest,
                         testing::Values(DefaultChart{"XBARR", "N", {3, 1}},
                                         DefaultChart{"XBARS", "N", {3, 1}},
                                         DefaultChart{"MEDN", "N", {3, 1}},
                                         DefaultChart{"XCHT", "N", {1, 3}},
                                         DefaultChart{"XMR", "Y", {1, 3}}),
                         [](const testing::TestParamInfo<DefaultChart>& info) {
                           return std::string(info.param.chart) + info.param.inspection;
                         });

// Samples of three with their readings, and an open sample.
class IncompleteParameterTest : public DatabaseTest {
 protected:
  IncompleteParameterTest() { job.Sample({10, 12, 11}).Sample({11, 12, 13}).OpenSample({12}); }

  void Show() { ShowToAnAdministrator(chart, ConnectionString()); }

  JobFixture job;
  OcxControlChart chart;
};

// The load and a deletion each say once what is wrong, and nothing is deleted.
TEST_F(IncompleteParameterTest, WithoutASampleSizeOneMessageNamesTheParameter) {
  Execute(Sql("update JobParameter set SampleSize = null"));
  const QStringList before =
      RowsOf(Sql("select * from JobReading")) + RowsOf(Sql("select * from JobSample"));
  Show();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Parameter P has no sample size: its readings make no "
                                           "samples, and no limits are worked out"));
  dialogs.shown.clear();
  ChoosePointMenuEntry(chart, FindPoint(chart, "   Sample No :  2"), "mnuDeleteReading");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Parameter P has no sample size: nothing is deleted"));
  EXPECT_EQ(RowsOf(Sql("select * from JobReading")) + RowsOf(Sql("select * from JobSample")),
            before);
}

// The rows that the settings are read from: one error box says which is missing, and no job is
// shown.
TEST_F(IncompleteParameterTest, WithoutItsPlanOrUnitRowOneMessageNamesTheRow) {
  KeepDatabase();
  for (const auto& [change, missing] :
       {std::pair(Sql("delete from UnitOfMeasurement"),
                  "unit of measurement MM in the units' table"),
        std::pair(Sql("update JobParameter set UomCode = null"), "unit of measurement"),
        std::pair(Sql("delete from WoQapParameter"), "row in the work order's plan")}) {
    RestoreDatabase();
    dialogs.shown.clear();
    Execute(change);
    Show();
    EXPECT_THAT(dialogs.Texts(), ElementsAre(QString("5  Parameter P has no ") + missing +
                                             " UpdateParameterDetails()"));
  }
}

}  // namespace
}  // namespace spc
