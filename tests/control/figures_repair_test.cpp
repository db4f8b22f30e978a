// The figures that a save could not store, after its reading and sample were kept: the next load
// of the job at a station that saves readings stores them, as an unbroken station had.
#include <gmock/gmock.h>

#include <QLabel>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/error.h"
#include "shared/query.h"
#include "control/road_steps.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Two samples of three; the second completes with the last reading.
const char* const kReadings[] = {"10.12", "10.47", "9.83", "10.05", "9.91", "10.38"};

class FiguresRepairTest : public DatabaseTest {
 protected:
  // Specification 9 to 11, limits over each block of two samples.
  FiguresRepairTest() {
    JobFixture().Parameter({{"LSLValue", 9},
                            {"USLValue", 11},
                            {"PrecisionInd", 2},
                            {"RepetativeReCalc", "Y"},
                            {"RecalcLimitAfterSamples", 2}});
    Execute(Sql("update WoQapParameter set Chart = '22212222'"));
    KeepDatabase();
  }

  void Show() { road.Show(ConnectionString(), "mnuXBarR"); }

  // The readings typed into the grid; the figure write of the last one fails when `failing`.
  void TypeReadings(bool failing) {
    Show();
    for (const char* text : kReadings) {
      if (failing && text == kReadings[5]) FailFigureWrite();
      road.Type(text);
    }
    Succeed();
    road.Close();
  }

  // The job parameter's limits and indices, not the lock that a save takes on its row.
  void FailFigureWrite() {
    CurrentEnvironment().before_statement = [](std::string_view text) {
      const QString statement = QString::fromUtf8(text);
      if (statement.startsWith("update JobParameter set", Qt::CaseInsensitive) &&
          statement.contains("LastCpk", Qt::CaseInsensitive)) {
        throw Error(ErrorNumber::kDatabase, "locked");
      }
    };
  }

  // Statements are counted again, and none fails.
  void Succeed() { CurrentEnvironment().before_statement = counting_; }

  static QStringList ParameterFigures() {
    return RowsOf(
        Sql("select UCLXBar, LCLXBar, UCLr, LCLr, Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, "
            "LastPpk, ColorStatus from JobParameter"));
  }

  static QStringList SampleFigures() {
    return RowsOf(
        Sql("select SampleNo, Cp, Cpk, Pp, Ppk, ColorStatus, SetFault from JobSample order by "
            "SampleNo"));
  }

  QString ShownCp() { return road.Chart().findChild<QLabel*>("lblCpValue")->text(); }

  RoadSteps road;

 private:
  std::function<void(std::string_view)> counting_ = CurrentEnvironment().before_statement;
};

// Six readings about 10.126667 with s 0.254139 and R-bar 0.555 (A2 1.023, D4 2.574): limits
// 10.694 / 9.559 / 1.429 / 0, Cp 2 / (6 s) = 1.312, Cpk 0.873333 / (3 s) = 1.145; the last
// sample's mean 10.11 is in control and the process not capable: "B".
TEST_F(FiguresRepairTest, TheNextLoadStoresTheFiguresThatASaveCouldNot) {
  TypeReadings(false);
  const QStringList parameter = ParameterFigures();
  const QStringList samples = SampleFigures();
  EXPECT_THAT(
      parameter,
      ElementsAre("10.694|9.559|1.429|0|1.312|1.145|1.312|1.145|1.312|1.145|1.312|1.145|B"));
  Show();
  const QString shown_cp = ShownCp();
  road.Close();

  RestoreDatabase();
  TypeReadings(true);
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("2"));
  EXPECT_NE(ParameterFigures(), parameter);

  // A load that cannot store them either shows the job and leaves them to the next load.
  FailFigureWrite();
  Show();
  Succeed();
  EXPECT_THAT(dialogs.Errors(), SizeIs(2));
  EXPECT_NE(ParameterFigures(), parameter);
  road.Close();

  Show();
  EXPECT_THAT(ParameterFigures(), parameter);
  EXPECT_THAT(SampleFigures(), samples);
  EXPECT_EQ(ShownCp(), shown_cp);
  EXPECT_THAT(dialogs.Errors(), SizeIs(2));
}

// Samples of one reading: the reading after a failed write completes the next sample, here or at
// another station. The first five readings have mean 10.076 and s 0.247952: Cp 2 / (6 s) = 1.344
// and Cpk 0.924 / (3 s) = 1.242, Pp and Ppk the same, the last 25 samples being all there are; the
// process is not capable and the fifth sample's own figures are "B".
TEST_F(FiguresRepairTest, ASampleOfOneKeepsItsFiguresWhenTheNextCompletesAnother) {
  Execute(Sql("update JobParameter set SampleSize = 1, SubGroupSize = 1"));
  KeepDatabase();
  for (const bool other_station : {false, true}) {
    RestoreDatabase();
    RoadSteps other;
    other.Show(ConnectionString(), "mnuXMRChart");
    road.Show(ConnectionString(), "mnuXMRChart");
    for (const char* text : kReadings) {
      if (text == kReadings[4]) FailFigureWrite();
      if (text == kReadings[5]) Succeed();
      (other_station && text == kReadings[5] ? other : road).Type(text);
    }
    EXPECT_THAT(
        RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus from JobSample where SampleNo = 5")),
        ElementsAre("1.344|1.242|1.344|1.242|B"))
        << other_station;
    EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where ColorStatus is null")),
                ElementsAre("0"))
        << other_station;
    road.Close();
  }
  EXPECT_THAT(dialogs.Errors(), SizeIs(2));
}

// Limits fixed once over the first three samples of two, with starting limits that name no rule: a
// deletion that leaves fewer than three samples keeps the limits stored, so those that the save of
// the third could not store are stored first, as an unbroken station had stored them. The means
// 10.295, 9.94 and 10.145 with R-bar 0.346667 give 10.1267 +- 1.88 R-bar = 10.778 / 9.475 and
// D4 R-bar = 1.133; the third mean lies within them and Cpk over samples 1 and 3 is below 1.33:
// "B".
TEST_F(FiguresRepairTest, ADeletionStoresFirstTheFiguresThatASaveCouldNot) {
  Execute(
      Sql("update JobParameter set SampleSize = 2, SubGroupSize = 2, RepetativeReCalc = 'N', "
          "RecalcLimitAfterSamples = 3"));
  Show();
  for (const char* text : kReadings) {
    if (text == kReadings[5]) FailFigureWrite();
    road.Type(text);
  }
  Succeed();
  road.Choose({1, 1}, "mnuXChart");
  road.Choose(LastReadingPoint(road.Chart(), 2), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, ColorStatus from JobParameter")),
              ElementsAre("10.778|9.475|1.133|B"));
  EXPECT_THAT(RowsOf(Sql("select ColorStatus, SetFault from JobSample where SampleNo = 3")),
              ElementsAre("B|N"));
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
}

// While the months of control limits are negative, each sample keeps the fault mark of the save
// that completed it. The third sample, whose figures could not be written, is judged by the next
// save, which stores them: its mean 10.816667 lies above 10.694, the limit of the first two samples
// (10.126667 + 1.023 * 0.555).
TEST_F(FiguresRepairTest, TheSaveThatStoresTheFiguresJudgesTheirSample) {
  Execute(Sql("update JobParameter set MonthCtrlLimits = -1"));
  Show();
  const std::vector<const char*> readings = {"10.12", "10.47", "9.83", "10.05", "9.91",
                                             "10.38", "10.8",  "10.9", "10.75", "10.1"};
  for (size_t k = 0; k < readings.size(); ++k) {
    if (k == 8) FailFigureWrite();
    road.Type(readings[k]);
    Succeed();
  }
  EXPECT_THAT(RowsOf(Sql("select UCLXBar from JobParameter")), ElementsAre("10.694"));
  EXPECT_THAT(RowsOf(Sql("select SetFault from JobSample where SampleNo = 3")), ElementsAre("Y"));
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
}

// The chart form of an office takes no reading, and leaves the figures to the stations that do.
TEST_F(FiguresRepairTest, AStationThatTakesNoReadingsLeavesThem) {
  TypeReadings(true);
  const QStringList unwritten = ParameterFigures();
  OcxControlChart office;
  ShowToAnAdministrator(office, ConnectionString(), {.form = "frmChart"});
  EXPECT_THAT(ParameterFigures(), unwritten);
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
}

// A load that could not store the figures leaves them to the next save, which completes no
// sample.
TEST_F(FiguresRepairTest, TheNextSaveStoresWhatALoadCouldNot) {
  TypeReadings(false);
  const QStringList parameter = ParameterFigures();
  RestoreDatabase();
  TypeReadings(true);
  FailFigureWrite();
  Show();
  Succeed();
  road.Type("10.2");
  EXPECT_THAT(ParameterFigures(), parameter);
  EXPECT_THAT(dialogs.Errors(), SizeIs(2));
}

// Where every figure was stored, a load changes no row: also where the months of the last indices,
// from a revision of April, end before the samples of March and so give no sample its colour.
TEST_F(FiguresRepairTest, ALoadOfStoredFiguresWritesNothing) {
  for (const bool months : {false, true}) {
    RestoreDatabase();
    if (months) {
      Execute(Sql("update JobParameter set MonthCpk = 2"));
      Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                        {"PartParaCode", "P"},
                                                        {"FromSample", 1},
                                                        {"Month", 4},
                                                        {"Year", 2026}}));
    }
    TypeReadings(false);
    statements.clear();
    Show();
    road.Close();
    EXPECT_THAT(dialogs.Errors(), IsEmpty()) << months;
    const bool writes = std::ranges::any_of(statements, [](const std::string& statement) {
      const QString text = QString::fromStdString(statement).trimmed();
      return text.startsWith("update", Qt::CaseInsensitive) ||
             text.startsWith("insert", Qt::CaseInsensitive) ||
             text.startsWith("delete", Qt::CaseInsensitive);
    });
    EXPECT_FALSE(writes) << months;
    EXPECT_THAT(statements, Not(IsEmpty())) << months;
  }
}

}  // namespace
}  // namespace spc
