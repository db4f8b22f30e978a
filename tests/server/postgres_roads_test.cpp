// The job load, reading entry and deletion on a standard database server, reached through ODBC
// with the statements the control sends to any server: no forms of its own.
#include <gmock/gmock.h>

#include <QLabel>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "platform/database/connection.h"
#include "platform/environment.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/chart_preparation.h"
#include "control/point_deletion.h"
#include "control/point_remarks.h"
#include "control/state_in_hand.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/postgres_server.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

QStringList Readings() {
  return RowsOf(
      Sql("select SampleNo, ReadingSerialNo, Reading, ReadingDate, ReadingTime from JobReading "
          "order by SampleNo, ReadingSerialNo"));
}

QStringList Samples() {
  return RowsOf(
      Sql("select SampleNo, XBar, SampleRange, StdDeviation, SampleDate from JobSample "
          "order by SampleNo"));
}

// A parameter of size 5, precision 2 and specification 0 to 30, in a database of its own on the
// suite's server.
class PostgresRoadsTest : public SandboxTest {
 protected:
  static void TearDownTestSuite() { server.reset(); }

  void SetUp() override {
    SKIP_WITHOUT_POSTGRES();
    CreateJob();
  }

  void CreateJob() {
    connection_string = UseFreshDatabase(server);
    JobFixture().Parameter({{"SampleSize", 5}, {"LSLValue", 0}, {"USLValue", 30}});
  }

  void Show() {
    chart->resize(1024, 700);
    chart->SetConnString(connection_string);
    chart->SetJobSerialNo(1);
    chart->SetParameterCodes("P");
    chart->SetFilterCount(20);
    chart->SetCallingForm("frmMonitor");
    chart->SetVisibleButton(true);
    chart->SetDatabase("POSTGRESQL");
  }

  // The job again in a database of its own, shown by a new control.
  void NewJob() {
    chart.reset();
    dialogs.shown.clear();
    CreateJob();
    chart = std::make_unique<OcxControlChart>();
    Show();
  }

  void Refresh() {
    chart->findChild<QPushButton*>("cmdRefresh")->click();
    Settle();
  }

  QTableWidget& Grid() { return *chart->findChild<QTableWidget*>("grdReading"); }
  // Types the readings into the first column from its first cell on.
  void TypeSample(const std::vector<QString>& readings, int first_row = 1) {
    for (size_t i = 0; i < readings.size(); ++i) {
      Grid().setCurrentCell(first_row + static_cast<int>(i), 1);
      TypeIntoGrid(Grid(), readings[i]);
    }
  }

  // Two whole samples and two readings of the next, typed into the grid.
  void TypeTwoSamplesAndAHalf() {
    Execute(Sql("update JobParameter set LCLXBar = 5, UCLXBar = 20, LCLr = 0, UCLr = 8"));
    Show();
    TypeSample({"10", "12", "11", "13", "14"});
    for (const int column : {2, 3}) {
      for (const int row : {1, 2, 3, 4, 5}) {
        if (column == 3 && row == 3) break;
        Grid().setCurrentCell(row, column);
        TypeIntoGrid(Grid(), QString::number(9 + column * 5 + row));
      }
    }
  }

  // A control shown anew draws the two samples, shows the two readings and takes the third.
  void ShowTheWholeJobAgain() {
    chart = std::make_unique<OcxControlChart>();
    Show();
    const HoverSlot* points = ControlProbe(*chart).Engine().upper_hover.Slot(kChartCanvas);
    ASSERT_NE(points, nullptr);
    EXPECT_THAT(points->written(), SizeIs(2));
    const auto cell = [this](int row) {
      const QTableWidgetItem* item = Grid().item(row, 3);
      return item == nullptr ? QString() : item->text();
    };
    EXPECT_EQ(cell(1), "25");
    EXPECT_EQ(cell(2), "26");
    Grid().setCurrentCell(3, 3);
    TypeIntoGrid(Grid(), "27");
    EXPECT_EQ(Readings().back(), "3|3|27|2026-03-05|02:05:09 PM");
    EXPECT_EQ(cell(3), "27");
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }

  static inline std::unique_ptr<PostgresServer> server;
  QString connection_string;
  std::unique_ptr<OcxControlChart> chart = std::make_unique<OcxControlChart>();
};

TEST_F(PostgresRoadsTest, LoadsStoresAndDeletesReadings) {
  Show();
  TypeSample({"10", "12", "11", "13", "14"});
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(Readings(),
              ElementsAre("1|1|10|2026-03-05|02:05:09 PM", "1|2|12|2026-03-05|02:05:09 PM",
                          "1|3|11|2026-03-05|02:05:09 PM", "1|4|13|2026-03-05|02:05:09 PM",
                          "1|5|14|2026-03-05|02:05:09 PM"));
  // Mean 12, range 4, and sample deviation sqrt(10 / 4).
  EXPECT_THAT(Samples(), ElementsAre("1|12|4|1.58|2026-03-05"));

  Grid().setCurrentCell(1, 2);
  TypeIntoGrid(Grid(), "12.25");
  EXPECT_EQ(Readings().back(), "2|1|12.25|2026-03-05|02:05:09 PM");

  std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
  ASSERT_THAT(jobs, SizeIs(1));
  EXPECT_THAT(jobs[0].Parameters.at(0).Readings, ElementsAre(10, 12, 11, 13, 14, 12.25));
  // The open sample's reading, then the whole first sample.
  EXPECT_TRUE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kIndividuals, .point = 5}).deleted);
  EXPECT_THAT(Readings(), SizeIs(5));
  EXPECT_TRUE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 0, .clicked_sample = 1})
          .deleted);
  EXPECT_THAT(Readings(), IsEmpty());
  EXPECT_THAT(Samples(), IsEmpty());
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(PostgresRoadsTest, AReadingBeyondTheSpecificationOpensACorrectiveActionAndIsAudited) {
  chart->SetWebdashboardFlag(true);
  chart->SetLoggedInUser("ANNA");
  Show();
  TypeSample({"31"});
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(Readings(), ElementsAre("1|1|31|2026-03-05|02:05:09 PM"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Levels, StationNo, SampleDate from "
                         "CorrectiveAction")),
              ElementsAre("1|2|STATION1|2026-03-05"));
  EXPECT_THAT(RowsOf(Sql("select Tablename, InsUpdDelFlag, UserId, Code1, Code2, Code3 from "
                         "AuditLog order by Tablename")),
              Contains("JobReading|I|ANNA|1|P|1"));
}

TEST_F(PostgresRoadsTest, AServerThatStopsAtAnyStepOfASaveLosesNothingAndRefreshRecovers) {
  // The statements of the save that completes a sample, on a server that stays.
  Show();
  TypeSample({"10", "12", "11", "13"});
  statements.clear();
  TypeSample({"14"}, 5);
  const std::vector<std::string> steps = statements;
  ASSERT_THAT(Samples(), ElementsAre("1|12|4|1.58|2026-03-05"));

  for (size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(steps[step]);
    NewJob();
    TypeSample({"10", "12", "11", "13"});
    size_t sent = 0;
    CurrentEnvironment().before_statement = [&](std::string_view) {
      if (sent++ == step) server->Stop();
    };
    TypeSample({"14"}, 5);
    CurrentEnvironment().before_statement = nullptr;
    ASSERT_GT(sent, step);
    // The operator is told once, though later steps of the save find the server gone too, and
    // told again by a Refresh while it is still away.
    EXPECT_THAT(dialogs.Errors(), SizeIs(1));
    Refresh();
    EXPECT_THAT(dialogs.Errors(), SizeIs(2));

    server->Start();
    dialogs.shown.clear();
    Refresh();
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
    // The reading went with its sample, or neither did, and then it can be typed again.
    if (Readings().size() == 4) {
      EXPECT_THAT(Samples(), IsEmpty());
      TypeSample({"14"}, 5);
    }
    EXPECT_THAT(Readings(), SizeIs(5));
    EXPECT_THAT(Samples(), ElementsAre("1|12|4|1.58|2026-03-05"));
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }
}

// A server that reads a backslash in a text literal as an escape, as a server, a database or a
// role may be set to, takes each text as typed and runs nothing that a text holds.
TEST_F(PostgresRoadsTest, QuotesAndBackslashesAreTakenAsTypedByAServerThatEscapesWithThem) {
  const QString database = QueryText(Sql("select current_database()"));
  CurrentConnection()->Run(
      ("alter database " + database + " set standard_conforming_strings = off").toStdString());
  Globals().Connection = Connection::Open(connection_string);
  ASSERT_EQ(QueryText(Sql("show standard_conforming_strings")), "off");
  const QString hostile =
      R"(Chip\', NULL, NULL, NULL, NULL, NULL, 0, NULL, 0); delete from JobReading; --)";
  const QString path = R"(C:\gauges\)";

  Execute(Sql("update Machine set Description = {}", path));
  Execute(Sql("update JobParameter set BatchNo = {}", hostile));
  chart->SetWebdashboardFlag(true);
  chart->SetLoggedInUser(hostile);
  Show();
  EXPECT_EQ(chart->findChild<QLabel*>("lblMachineNoDesc")->text(), "Machine -  M1 || " + path);
  // Beyond the specification: a corrective action with the job's texts, audited under the user.
  TypeSample({"31", "12", "11", "13", "14"});
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select BatchNo from CorrectiveAction")), ElementsAre(hostile));
  EXPECT_THAT(RowsOf(Sql("select distinct UserId from AuditLog")), ElementsAre(hostile));

  // The remark of the first reading, typed into its dialog.
  const std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
  const ParameterKey key{1, "P"};
  const std::optional<PointIdentity> point =
      IdentifyPoint(ChartCode::kIndividuals, key, jobs.at(0).Parameters.at(0), 0, 0);
  ASSERT_TRUE(point);
  dialogs.typed = {hostile};
  EXPECT_TRUE(EditRemark(key, *point));
  EXPECT_THAT(RowsOf(Sql("select Remarks from EventRemarks")), ElementsAre(hostile));

  // The cause of a homogenisation from the chart.
  clsGeneralWeb engine;
  engine.SetJobSerialNo(1);
  engine.SetPartParaCode("P");
  StateInHand(engine).clicked.SampleNoMouseDn = 1;
  dialogs.answers = {Answer::kYes, Answer::kYes};
  dialogs.typed = {path};
  engine.HomogizationClick();
  EXPECT_THAT(RowsOf(Sql("select HomogenizationInd, AssignableCause from JobSample")),
              ElementsAre("Y|" + path));
  EXPECT_THAT(Readings(), SizeIs(5));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A database that keeps the codes of its job parameters in fixed-width columns hands each back
// padded with blanks, which the server ignores when it matches them with those of the readings.
TEST_F(PostgresRoadsTest, AParameterCodeInAFixedWidthColumnShowsTheWholeJob) {
  TypeTwoSamplesAndAHalf();
  for (const char* table : {"JobParameter", "WoQapParameter", "PartParameter"}) {
    CurrentConnection()->Run(std::string("alter table ") + table +
                             " alter column PartParaCode type char(10) collate nocase");
  }
  ShowTheWholeJobAgain();
}

// A server's text columns count the letter case of a code unless they are told otherwise, and a
// fixed-width column drops its padding: the control compares codes as the columns are declared.
TEST_F(PostgresRoadsTest, CodesAreComparedAsTheServerComparesItsColumns) {
  const auto same = [] {
    return std::vector{SameParameterCode(u"P", u"p"), SameParameterCode(u"P", u"P ")};
  };
  EXPECT_THAT(same(), ElementsAre(true, false));  // Case-blind text, as the schema declares.
  for (const auto& [type, expected] :
       {std::pair{"text collate \"default\"", std::vector{false, false}},
        std::pair{"char(10)", std::vector{false, true}}}) {
    CurrentConnection()->Run(
        std::string("alter table JobParameter alter column PartParaCode type ") + type);
    // A connection of its own learns afresh.
    Globals().Connection = Connection::Open(connection_string);
    EXPECT_EQ(same(), expected) << type;
  }
}

}  // namespace
}  // namespace spc
