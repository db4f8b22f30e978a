// A control in automatic mode, as a host starts it: what its gauge writes on the serial line is
// saved and shown, at a station whose numbers take a point and at one whose numbers take a decimal
// comma.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include <set>
#include <utility>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "shared/query.h"
#include "support/control_probe.h"
#include "support/decimal_comma.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first control sets the thread's connection and selection up in automatic mode; the second,
// created afterwards, starts with them and listens to the gauge.
struct ListeningControls {
  explicit ListeningControls(const QString& connection) {
    setup.SetConnString(connection);
    setup.SetJobSerialNo(1);
    setup.SetParameterCodes("P");
    setup.SetFilterCount(20);
    setup.SetAutomaticMode(true);
    setup.SetDatabase("SQLITE");
    chart = std::make_unique<OcxControlChart>();
  }
  OcxControlChart setup;
  std::unique_ptr<OcxControlChart> chart;
};

class AutomaticModeTest : public DatabaseTest, public AtEitherStation {
 protected:
  // A gauge of interface SER on COM1, for the parameter of the job.
  void ConnectGauge(const PseudoTerminal& line) {
    SaveSetting("COM1", line.Path(), "Ports");
    Execute(Sql("insert into InstrumentInterface (InterfaceCode, SerialPort) values ('SER', '1')"));
    Execute(Sql("insert into InstrumentType values ('CALIPER', 'SER')"));
    Execute(Sql("update Instrument set PortNo = 'COM1', InstrumentType = 'CALIPER'"));
  }
  // Job 2, whose parameter Q is measured by GAUGE2 on COM2; after ConnectGauge.
  static void ConnectSecondJobsGauge(const PseudoTerminal& line) {
    JobFixture({2, "Q"}).Parameter({{"InstrumentNo", "GAUGE2"}});
    SaveSetting("COM2", line.Path(), "Ports");
    Execute(InsertInto(
        Sql("Instrument"),
        {{"InstrumentNo", "GAUGE2"}, {"PortNo", "COM2"}, {"InstrumentType", "CALIPER"}}));
  }
};

AT_POINT_AND_COMMA_STATIONS(AutomaticModeTest);

TEST_P(AutomaticModeTest, AControlCreatedAfterTheSettingsListensToItsGauge) {
  PseudoTerminal line;
  JobFixture().Sample({10, 11, 12});
  ConnectGauge(line);

  ListeningControls controls(ConnectionString());
  line.Send("10.5\n11.5\n");
  ASSERT_TRUE(WaitFor([&] { return RowsOf(Sql("select Reading from JobReading")).size() == 5; }));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading, ReadingMode from JobReading "
                         "where SampleNo = 2 order by ReadingSerialNo")),
              ElementsAre("2|1|10.5|A", "2|2|11.5|A"));
}

// The statistics of a sample hold its readings' squares: a value beyond those would stop every
// later reading of the parameter.
TEST_P(AutomaticModeTest, AGaugeValueTooLargeForTheStatisticsIsRefused) {
  PseudoTerminal line;
  JobFixture().Parameter({{"LSLValue", 0}, {"USLValue", 30}, {"LCLXBar", 5}, {"UCLXBar", 20}});
  ConnectGauge(line);
  ListeningControls controls(ConnectionString());
  line.Send("10\n1" + QByteArray(155, '0') + "\n11\n12\n13\n");
  ASSERT_TRUE(WaitFor([&] { return RowsOf(Sql("select Reading from JobReading")).size() == 4; }));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Reading from JobReading")),
              ElementsAre("1|10", "1|11", "1|12", "2|13"));
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("The reading is too large to be charted: at most 3.40282e+38"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The host shows job 2, whose Q is measured by GAUGE2 on COM2: the control listens to COM2 as
// well, and what GAUGE1 sends for P of job 1, shown no longer, is logged.
TEST_P(AutomaticModeTest, AfterTheHostShowsAnotherJobItsGaugeIsHeard) {
  PseudoTerminal line;
  PseudoTerminal second;
  JobFixture();
  ConnectGauge(line);
  ConnectSecondJobsGauge(second);
  ListeningControls controls(ConnectionString());
  OcxControlChart& chart = *controls.chart;
  chart.SetJobSerialNo(2);
  chart.SetParameterCodes("Q");
  chart.SetDatabase("SQLITE");
  second.Send("10.5\n");
  line.Send("10.75\n");
  const QString log = Path("LogFiles/532026.txt");
  ASSERT_TRUE(WaitFor([&] {
    return !RowsOf(Sql("select Reading from JobReading")).isEmpty() && QFile::exists(log);
  }));
  EXPECT_THAT(RowsOf(Sql("select JobSerialNo, PartParaCode, Reading from JobReading")),
              ElementsAre("2|Q|10.5"));
  const QStringList lines = ReadLogLines(log);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(
      lines[0].endsWith(" : Port: COM1: Reading 10.75 is for no parameter of the jobs "
                        "shown and was not saved"))
      << lines[0].toStdString();
  EXPECT_THAT(dialogs.shown, IsEmpty());
}

// The host shows job 1, whose first sample of P is open with 10 and 11, and job 2, whose Q GAUGE2
// measures on COM2. What GAUGE2 sends for Q is no reading of P: P's panel and histogram stay as
// they were, without a third reading, a mean of 10.6333 or the curve of a complete sample, and no
// reading of P's grid is marked as the last one saved.
TEST_P(AutomaticModeTest, AReadingOfTheHostsSecondJobLeavesTheFiguresOfTheFirst) {
  PseudoTerminal line;
  PseudoTerminal second;
  JobFixture().OpenSample({10, 11});
  ConnectGauge(line);
  ConnectSecondJobsGauge(second);
  ListeningControls controls(ConnectionString());
  OcxControlChart& chart = *controls.chart;
  // The station's short date with the whole year, as a host writes it.
  const QString date = QLocale().toString(
      QDate(2026, 3, 2), QLocale().dateFormat(QLocale::ShortFormat).replace("yy", "yyyy"));
  const auto job = [&](const QString& serial_no) {
    return QStringList{serial_no, "06:00:00 AM", date, "WO1", date, "B1", "PART1", "TURN", "M1"};
  };
  TextTable details = {job("1"), job("2"), {}};
  TextTable parameters = {{"1", "P", ""}, {"2", "Q", ""}, {}};
  chart.AddJobs(details, parameters);
  chart.show();
  const auto histogram = [&] {
    QApplication::processEvents();
    return chart.findChild<QWidget*>("pctCanvas5")->grab().toImage();
  };
  const auto panel = [&] {
    return QStringList{chart.findChild<QLabel*>("lblTotalReadingsValue")->text(),
                       chart.findChild<QLabel*>("lblMeanValue")->text()};
  };
  const QString mean = WrittenAt(GetParam(), "10.5000");
  ASSERT_THAT(panel(), ElementsAre("2", mean));
  const QImage before = histogram();
  second.Send("10.9\n");
  ASSERT_TRUE(WaitFor([] {
    return !RowsOf(Sql("select Reading from JobReading where JobSerialNo = 2")).isEmpty();
  }));
  EXPECT_THAT(panel(), ElementsAre("2", mean));
  EXPECT_EQ(histogram(), before);
  const auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  for (const int row : {1, 2}) EXPECT_EQ(grid.item(row, 1)->background().style(), Qt::NoBrush);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A control that starts in automatic mode, and one that the host refreshes in it, show the
// histogram beside the chart and the grid's cursor in X2 of the open sample's column, where the
// gauge's next reading goes.
TEST_P(AutomaticModeTest, AnAutomaticControlShowsItsHistogramAndWhereTheNextReadingGoes) {
  PseudoTerminal line;
  JobFixture().Sample({10, 11, 12}).Sample({11, 12, 13}).OpenSample({12});
  ConnectGauge(line);
  ListeningControls controls(ConnectionString());
  for (const OcxControlChart* chart : {&controls.setup, controls.chart.get()}) {
    const QImage histogram = chart->findChild<QWidget*>("pctCanvas5")->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < histogram.height(); ++y) {
      for (int x = 0; x < histogram.width(); ++x) colours.insert(histogram.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 2u);
    const auto& grid = *chart->findChild<QTableWidget*>("grdReading");
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 3);
  }
}

// On a manned station a value beyond the specification is asked about; a job that the host sets
// meanwhile is shown once the answer has stored the value for the job it was measured on.
TEST_P(AutomaticModeTest, AGaugeValueAcceptedInItsBoxIsStoredBeforeTheHostsNextJobIsShown) {
  PseudoTerminal line;
  JobFixture().Sample({10, 11, 12});
  JobFixture({2, "Q"}).Sample({10, 11, 12});
  Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
  ConnectGauge(line);
  ListeningControls controls(ConnectionString());
  OcxControlChart& chart = *controls.chart;
  bool changed = false;
  dialogs.while_open = [&] {
    if (std::exchange(changed, true)) return;
    chart.SetJobSerialNo(2);
    chart.SetParameterCodes("Q");
    chart.SetDatabase("SQLITE");
  };
  line.Send("26\n");
  const auto shown = [&] { return chart.findChild<QLabel*>("lblParameterBottom")->text(); };
  ASSERT_TRUE(WaitFor([&] { return changed && shown().endsWith("Q"); }));
  dialogs.while_open = nullptr;
  EXPECT_THAT(RowsOf(Sql("select JobSerialNo, PartParaCode, SampleNo, Reading, ReadingMode from "
                         "JobReading where Reading = 26")),
              ElementsAre("1|P|2|26|A"));
  EXPECT_THAT(RowsOf(Sql("select JobSerialNo, PartParaCode, SampleNo, Trend from "
                         "CorrectiveAction")),
              ElementsAre("1|P|2|0"));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Specification Limits! Accept?"));
}

// A gauge's value that comes while the question of a deletion is open joins the open sample as it
// stands after the answer, also when the host asks for the queue to be worked through meanwhile:
// the sample of three keeps its readings 10 and 12 and stays open. Saved inside the box, the value
// would close the sample with 11 and leave its row behind.
TEST_P(AutomaticModeTest, AGaugeValueWaitsForTheDeletionWhoseQuestionIsOpen) {
  PseudoTerminal line;
  JobFixture().Sample({10, 11, 12}).OpenSample({10, 11});
  Execute(Sql("update WoQapParameter set Chart = '2222'"));
  ConnectGauge(line);
  KeepDatabase();
  for (const bool host_drains : {false, true}) {
    SCOPED_TRACE(host_drains ? "the host calls ProcessData" : "the record alone");
    RestoreDatabase();
    dialogs.shown.clear();
    ListeningControls controls(ConnectionString());
    OcxControlChart& chart = *controls.chart;
    chart.resize(1024, 700);
    chart.SetVisibleAddDeleteMenu(1);
    chart.SetRoleID("ADMIN");
    chart.SetDatabase("SQLITE");
    chart.findChild<QAction*>("mnuXChart")->trigger();
    const QPoint reading = FindPoint(chart, "Reading No. : 5");
    bool sent = false;
    dialogs.while_open = [&] {
      if (std::exchange(sent, true)) return;
      line.Send("12\n");
      // Until the record has come in, and been saved or queued.
      ASSERT_TRUE(WaitFor([&] {
        return ControlProbe(chart).RecordsWaiting() > 0 ||
               RowsOf(Sql("select Reading from JobReading")).size() == 6;
      }));
      if (host_drains) chart.ProcessData();
    };
    ChoosePointMenuEntry(chart, reading, "mnuDeleteReading");
    dialogs.while_open = nullptr;
    ASSERT_TRUE(WaitFor([&] { return RowsOf(Sql("select Reading from JobReading")).size() == 5; }));
    EXPECT_THAT(dialogs.FirstLines(), ElementsAre("Are you sure you want to delete this reading?"));
    EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading from JobReading "
                           "where SampleNo = 2 order by ReadingSerialNo")),
                ElementsAre("2|1|10", "2|2|12"));
    EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1"));
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }
}

// A parameter whose own chart is that of readings, shown on a C chart: the gauge's 15 joins the
// open sample after the row that another system stored without a value, and no box comes.
TEST_P(AutomaticModeTest, AGaugeValueAfterARowWithoutAValueIsTakenIn) {
  PseudoTerminal line;
  SaveSetting("DefaultChartForSampling", "XCHT");
  JobFixture().Parameter({{"SampleSize", 4}}).Sample({10, 11, 12, 13}).OpenSample({12, 14});
  Execute(Sql("update JobReading set Reading = null where SampleNo = 2 and ReadingSerialNo = 2"));
  ConnectGauge(line);
  ListeningControls controls(ConnectionString());
  OcxControlChart& chart = *controls.chart;
  chart.resize(1024, 700);
  chart.findChild<QAction*>("mnuCChart")->trigger();
  line.Send("15\n");
  ASSERT_TRUE(WaitFor([&] { return RowsOf(Sql("select Reading from JobReading")).size() == 7; }));
  ASSERT_TRUE(WaitFor([&] { return ControlProbe(chart).RecordsWaiting() == 0; }));
  EXPECT_THAT(RowsOf(Sql("select ReadingSerialNo, Reading from JobReading where SampleNo = 2 "
                         "order by ReadingSerialNo")),
              ElementsAre("1|12", "2|NULL", "3|15"));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_EQ(ControlProbe(chart).Jobs().front().Parameters.front().Readings.back(), 15);
}

// A gauge that measures at several addresses keeps a last reading number per address; loading a
// job in automatic mode gives the parameter's address one, starting at 0, and leaves the others.
TEST_P(AutomaticModeTest, TheParametersAddressGetsItsLastReadingNumber) {
  JobFixture().Parameter({{"InstrumentAddress", "3"}});
  Execute(Sql("insert into LastReadingNo values ('GAUGE1', '5', 17)"));
  const auto load = [this](bool automatic) {
    OcxControlChart chart;
    chart.SetConnString(ConnectionString());
    chart.SetJobSerialNo(1);
    chart.SetParameterCodes("P");
    chart.SetAutomaticMode(automatic);
    chart.SetDatabase("SQLITE");
  };
  load(false);
  EXPECT_THAT(RowsOf(Sql("select * from LastReadingNo")), ElementsAre("GAUGE1|5|17"));
  load(true);
  Execute(Sql("update LastReadingNo set LastReadingNo = 4 where InstrumentAddress = '3'"));
  load(true);
  EXPECT_THAT(RowsOf(Sql("select * from LastReadingNo order by InstrumentAddress")),
              ElementsAre("GAUGE1|3|4", "GAUGE1|5|17"));
}

}  // namespace
}  // namespace spc
