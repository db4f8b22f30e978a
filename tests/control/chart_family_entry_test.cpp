// Readings typed into the grid of a shown control, chart by chart: what the chart is drawn from,
// what the grid and the statistics panel show, against figures worked by hand.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "support/canvas_redraw.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A chart record as (number, value, lower value), the lower one rounded to six decimals.
QString Row(const ChartRecord& record) {
  return QString("%1|%2|%3")
      .arg(record.SampleNo)
      .arg(record.upper.value_or(-1))
      .arg(record.lower ? QString::number(*record.lower, 'f', 6) : QString("-"));
}

// Specification 0 to 30, mean limits 5 to 20, precision 2.
class ChartFamilyEntryTest : public DatabaseTest {
 protected:
  JobFixture Job(int sample_size) {
    JobFixture job;
    job.Parameter({{"SampleSize", sample_size},
                   {"LSLValue", 0},
                   {"USLValue", 30},
                   {"LCLXBar", 5},
                   {"UCLXBar", 20}});
    return job;
  }

  void Show(const char* menu_entry = nullptr) {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
    chart.SetDatabase("SQLITE");
    if (menu_entry != nullptr) chart.findChild<QAction*>(menu_entry)->trigger();
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Grid().item(row, column);
    return item == nullptr ? QString() : item->text();
  }
  QString Label(const char* name) { return chart.findChild<QLabel*>(name)->text(); }
  // The statistics panel's reading total, largest and smallest reading and mean.
  QString Panel() {
    return QStringList{Label("lblTotalReadingsValue"), Label("lblMaxValue"), Label("lblMinValue"),
                       Label("lblMeanValue")}
        .join(u'|');
  }
  void TypeAt(int row, int column, const QString& text) {
    Grid().setCurrentCell(row, column);
    TypeIntoGrid(Grid(), text);
  }
  QStringList ChartRows() {
    QStringList rows;
    for (const ChartRecord& record : std::get<ChartRecords>(probe.Records())) {
      rows << Row(record);
    }
    return rows;
  }

  OcxControlChart chart;
  ControlProbe probe{chart};
};

// The points of the upper chart, by their readouts' first lines.
QStringList UpperPoints(const ChartEngineState& engine) {
  QStringList points;
  for (int slot = 0; slot < HoverTable::kSlots; ++slot) {
    const HoverSlot* written = engine.upper_hover.Slot(slot);
    if (written == nullptr) continue;
    for (const auto& [index, point] : written->written()) {
      points << QString::number(point.sample_no) + "|" +
                    point.label.section("\r\n", 0, 0).simplified();
    }
  }
  return points;
}

TEST_F(ChartFamilyEntryTest, XBarRShowsEachReadingOfTheOpenSampleAndThenTheSample) {
  Job(5).Sample({10, 12, 11, 13, 14});
  Show();
  TypeAt(1, 2, "12");
  EXPECT_EQ(Label("lblTotalReadingsValue"), "6");
  for (const char* text : {"14", "13", "15", "16"}) TypeAt(Grid().currentRow(), 2, text);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(UpperPoints(probe.Engine()), ElementsAre("1|12", "2|14"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange from JobSample")),
              ElementsAre("1|12|4", "2|14|4"));
  EXPECT_EQ(Cell(5, 2), "16");
  EXPECT_EQ(Cell(6, 2), "14");
  EXPECT_EQ(Cell(7, 2), "4");
  EXPECT_EQ(Panel(), "10|16.0000|10.0000|13.");
}

// The statistics follow the last sample: its five readings are the total.
TEST_F(ChartFamilyEntryTest, XBarSShowsTheSampleAndTheStatisticsOfTheLastSample) {
  Job(5).Parameter({{"CpkPpkLastSamples", 1}}).Sample({10, 12, 11, 13, 14});
  Show("mnuXBarS");
  for (int row = 1; const char* text : {"12", "14", "13", "15", "16"}) TypeAt(row++, 2, text);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, StdDeviation from JobSample where SampleNo = 2")),
              ElementsAre("2|14|1.58"));
  EXPECT_THAT(UpperPoints(probe.Engine()), ElementsAre("1|12", "2|14"));
  EXPECT_EQ(Cell(5, 2), "16");
  EXPECT_EQ(Cell(6, 2), "14");
  EXPECT_EQ(Panel(), "5|16.0000|12.0000|14.");
}

TEST_F(ChartFamilyEntryTest, TheMedianChartTakesEachCompletedSample) {
  Job(3).Sample({10, 12, 11});
  Show("mnuMedianchart");
  for (int row = 1; const char* text : {"12", "14", "13"}) TypeAt(row++, 2, text);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(ChartRows(), ElementsAre("1|11|2.000000", "2|13|2.000000"));
  EXPECT_EQ(Cell(4, 2), "13");  // The median.
  EXPECT_EQ(Cell(5, 2), "2");
  EXPECT_EQ(Panel(), "6|14.0000|10.0000|12.");
}

TEST_F(ChartFamilyEntryTest, TheIndividualsChartTakesEachReading) {
  Job(3).Sample({10, 12, 11});
  Show("mnuXChart");
  for (int column = 4; const char* text : {"13", "12", "14"}) TypeAt(1, column++, text);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  QStringList rows;
  for (const IndividualRecord& r : std::get<IndividualRecords>(probe.Records())) {
    rows << QString("%1|%2|%3|%4")
                .arg(r.ReadingNo)
                .arg(*r.value)
                .arg(r.SampleNo)
                .arg(r.ReadingSerialNo);
  }
  EXPECT_THAT(rows,
              ElementsAre("1|10|1|1", "2|12|1|2", "3|11|1|3", "4|13|2|1", "5|12|2|2", "6|14|2|3"));
  EXPECT_EQ(Cell(1, 6), "14");
  EXPECT_EQ(Panel(), "6|14.0000|10.0000|12.");
}

// Three readings of each sample but the homogenised one, and the one of the open sample.
TEST_F(ChartFamilyEntryTest, TheIndividualsChartIsToldHowManyReadingsTheJobHolds) {
  Job(3)
      .Sample({10, 12, 11})
      .Sample({10, 11, 12})
      .Sample({11, 12, 13})
      .Homogenise(2)
      .OpenSample({12});
  Show("mnuXChart");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_EQ(probe.Engine().stored.TotalReadingsValue, 7);
}

TEST_F(ChartFamilyEntryTest, ThePreControlChartTakesEachReading) {
  Job(3).Plan({{"Chart", "1112"}}).Sample({10, 12, 11});
  Show();
  // A column for each reading: the next goes into X1 of the column after the last.
  for (int column = 4; const char* text : {"13", "12", "14"}) TypeAt(1, column++, text);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(ChartRows(), ElementsAre("1|10|-", "2|12|-", "3|11|-", "4|13|-", "5|12|-", "6|14|-"));
  const ChartRecord& last = std::get<ChartRecords>(probe.Records()).back();
  EXPECT_EQ(std::pair(last.SampleNo1, last.ReadingSerialNo), std::pair(2, 3));
  EXPECT_EQ(Cell(1, 6), "14");
  EXPECT_EQ(Panel(), "6|14.0000|10.0000|12.");
}

// Every reading typed extends the moving ranges as the load works them out.
TEST_F(ChartFamilyEntryTest, MovingRangesFollowEachTypedReading) {
  Job(1).Readings({10, 10.4, 10.1});
  Show("mnuXMRChart");
  TypeAt(1, 4, "10.3");
  TypeAt(1, 5, "10.9");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(ChartRows(), ElementsAre("1|10|0.000000", "2|10.4|0.400000", "3|10.1|0.300000",
                                       "4|10.3|0.200000", "5|10.9|0.600000"));
  EXPECT_EQ(Cell(1, 5), "10.9");
  EXPECT_EQ(Panel(), "5|10.9000|10.0000|10.3400");
}

// Readings of a parameter without a sample size would go into samples that never complete.
TEST_F(ChartFamilyEntryTest, NoReadingIsTakenWithoutASampleSize) {
  JobFixture job = Job(3);
  const std::vector<Columns> sizes = {
      {{"SampleSize", 0}}, {{"SampleSize", -2}}, {{"SampleSize", std::nullopt}}};
  for (const Columns& size : sizes) {
    job.Parameter(size);
    dialogs.shown.clear();
    Show("mnuXChart");
    TypeAt(1, 1, "12");
    EXPECT_THAT(dialogs.Texts(),
                ElementsAre("Parameter P has no sample size: the reading is not saved"));
    EXPECT_THAT(RowsOf(Sql("select * from JobReading")), IsEmpty());
    EXPECT_EQ(Cell(1, 1), "");
  }
}

// A chart family as the load chooses it: by the plan's option, or by the user's default chart.
struct Family {
  const char* default_chart;
  const char* option;
};

class ChangeOfJobTest : public ChartFamilyEntryTest, public testing::WithParamInterface<Family> {};

// The first drawing after a change of job takes the decimals of the new job's parameter: a redraw
// of the same canvas changes nothing.
TEST_P(ChangeOfJobTest, TheFirstDrawingTakesTheDecimalsOfTheNewJob) {
  SaveSetting("DefaultChartForSampling", GetParam().default_chart);
  JobFixture first = Job(3);
  first.Parameter({{"PrecisionInd", 0}}).Plan({{"Chart", GetParam().option}});
  first.Sample({10, 12, 14}).Sample({9, 13, 11});
  JobFixture second({2, "P"});
  second.Parameter({{"PrecisionInd", 3}, {"LCLXBar", 9.8765}, {"UCLXBar", 11.0125}})
      .Plan({{"Chart", GetParam().option}});
  second.Sample({10.123, 10.456, 10.789}).Sample({10.2, 10.3, 10.401});
  Show();
  chart.show();
  Settle();
  chart.SetJobSerialNo(2);
  chart.SetDatabase("SQLITE");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  const TwoDrawings drawings = DrawnAgain(*chart.findChild<QWidget*>("pctCanvas4"));
  EXPECT_EQ(drawings.redrawn, drawings.shown);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ChangeOfJobTest,
                         testing::Values(Family{"XBARR", "1111"}, Family{"XBARS", "1111"},
                                         Family{"MEDN", "1111"}, Family{"XCHT", "1111"},
                                         Family{"XMR", "1111"}, Family{"XBARR", "1112"}),
                         [](const testing::TestParamInfo<Family>& info) {
                           return std::string(
                               info.param.option[3] == '2' ? "PRECT" : info.param.default_chart);
                         });

}  // namespace
}  // namespace spc
