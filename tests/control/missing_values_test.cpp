// A reading row that another system stored without a value, met on a shown control: it keeps its
// place in its sample and counts as no reading, and typing, completing a sample and deleting go on.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include "controlchart/ocx_control_chart.h"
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

// A station's entry form, whose administrator may delete.
void ShowStation(OcxControlChart& chart, const QString& connection) {
  chart.resize(1024, 700);
  SetUpStation(chart, connection, {.form = "frmMonitor"});
  chart.SetVisibleAddDeleteMenu(1);
  chart.SetRoleID("ADMIN");
  chart.SetDatabase("SQLITE");
}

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
    ShowStation(chart, ConnectionString());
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

class LastReadingDeletionTest : public ReadingWithoutValueTest {};

// The last reading of sample 3 is its first, 12, the row after it no reading: it goes, and the
// row without a value takes its place. Sample 3 then completes with 15 and 16, typed on the
// X-bar/R chart.
TEST_P(LastReadingDeletionTest, TheRowAfterItKeepsNoReadingFromGoing) {
  Show();
  ChoosePointMenuEntry(chart, FindPoint(chart, "Reading No. : 7\n"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select ReadingSerialNo, Reading from JobReading where SampleNo = 3")),
              ElementsAre("1|NULL"));
  chart.findChild<QAction*>("mnuXBarR")->trigger();
  for (const char* text : {"15", "16"}) Type(text);
  ExpectNoArithmeticBox();
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange from JobSample where SampleNo > 2")),
              ElementsAre("3|15.5|1"));
}

INSTANTIATE_TEST_SUITE_P(Families, ReadingWithoutValueTest,
                         testing::Values(Family{"mnuXBarR", "N"}, Family{"mnuXBarS", "N"},
                                         Family{"mnuMedianchart", "N"}, Family{"mnuXChart", "N"},
                                         Family{"mnuXMRChart", "Y"}, Family{"mnuXBarR", "Y"},
                                         Family{"mnuMedianchart", "Y"}),
                         Describe);
INSTANTIATE_TEST_SUITE_P(ChartsOfReadings, LastReadingDeletionTest,
                         testing::Values(Family{"mnuXChart", "N"}, Family{"mnuXChart", "Y"}),
                         Describe);

// Samples of three with their readings, and an open sample.
class IncompleteParameterTest : public DatabaseTest {
 protected:
  IncompleteParameterTest() { job.Sample({10, 12, 11}).Sample({11, 12, 13}).OpenSample({12}); }

  void Show() { ShowStation(chart, ConnectionString()); }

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
