#include "shared/global_settings.h"
#include "shared/query.h"
#include "model/job_load.h"
#include "support/sandbox.h"
#include "trend_station.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TrendHandOffTest = DatabaseTest;

QStringList CounterRows() {
  return RowsOf(Sql("select UpMeanRuns, DownMeanRuns, UpRangeRuns from TrendForXBar"));
}

TEST_F(TrendHandOffTest, ANewAnalyserContinuesTheStoredRunWithoutCountingItsSampleTwice) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsUpRange", "Y"}, {"TrendsRuns", 5}});
  TrendStation station;
  station.sample.USL = station.sample.UCLx = station.sample.UCLr = 10;
  station.sample.LSL = station.sample.LCLx = station.sample.LCLr = 0;
  for (const double mean : {1, 2, 3, 4}) station.job.Sample({mean - 0.5, mean, mean + 0.5});
  // Left by an earlier analyser, which saved only the mean counters.
  Columns row = TrendJobKey(station.sample.job, "STATION1");
  row.push_back({"UpMeanRuns", 3});
  Execute(InsertInto(Sql("TrendForXBar"), row));
  station.sample.SampleNo = 4;
  station.sample.Mean = 4;
  station.sample.Range = 1;
  station.HandOff();

  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(station.signals, ElementsAre("GAUGE1 OK"));
  EXPECT_THAT(CounterRows(), ElementsAre("4|0|0"));

  // The fifth rise completes the run.
  CreateTrendAnalysers(station.analysers);
  station.Take(5);
  EXPECT_THAT(station.RaisedOnLastSample(), ElementsAre("4|1|1,2,3,4,5,"));
  EXPECT_EQ(station.signals.back(), "GAUGE1 ERR");
  // Handed on, the run starts again.
  EXPECT_THAT(CounterRows(), ElementsAre("0|0|0"));
}

TEST_F(TrendHandOffTest, RunCountersSurviveANewAnalyserAndStartAfreshForAnotherParameter) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsRuns", 5}});
  TrendStation station;
  station.Take({{9, 1}, {9.2, 1}, {9.4, 1}});
  CreateTrendAnalysers(station.analysers);
  station.Take({{9.6, 1}, {9.8, 1}});
  EXPECT_THAT(station.RaisedOnLastSample(), ElementsAre("4|1|1,2,3,4,5,"));

  // The same rises on another parameter, handed to the same analyser, are a run of their own.
  TrendStation other({1, "Q"});
  other.analysers = std::move(station.analysers);
  other.Take({{9, 1}, {9.2, 1}, {9.4, 1}, {9.6, 1}});
  EXPECT_THAT(other.RaisedOnLastSample(), IsEmpty());
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A job without a start or work-order date keys its counter row and its corrective actions all the
// same: a new analyser goes on with the stored run, and the trend's action is completed.
TEST_F(TrendHandOffTest, AJobWithoutDatesKeepsItsRunsAndCompletesItsActions) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsRuns", 5}});
  WriteTrendMaster(4, "Rising", "RC4");
  TrendStation station;
  station.sample.job.header.JobStartDate = QDate();
  station.sample.job.header.WorkOrderDate = QDate();
  station.Take({{9, 1}, {9.2, 1}, {9.4, 1}});
  CreateTrendAnalysers(station.analysers);
  station.Take({{9.6, 1}, {9.8, 1}});
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(station.RaisedOnLastSample(), ElementsAre("4|1|1,2,3,4,5,"));
  EXPECT_THAT(RowsOf(Sql("select CorrectiveAction, RootCause from CorrectiveAction")),
              ElementsAre("Rising|RC4"));
  EXPECT_EQ(station.signals.back(), "GAUGE1 ERR");
}

// A previous sample without a mean is no rise from 0: the run starts from the sample after it.
TEST_F(TrendHandOffTest, APreviousSampleWithoutAMeanStartsNoRun) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsRuns", 3}});
  TrendStation station;
  station.Take(9);
  Execute(Sql("update JobSample set XBar = NULL where SampleNo = 1"));
  station.Take({{9.2, 1}, {9.4, 1}});
  EXPECT_THAT(RowsOf(Sql("select Trend from CorrectiveAction")), IsEmpty());
  station.Take(9.6);
  EXPECT_THAT(RowsOf(Sql("select Trend, SampleNo from CorrectiveAction")), ElementsAre("4|4"));
}

class MannedTest : public DatabaseTest, public testing::WithParamInterface<bool> {};

TEST_P(MannedTest, AMannedStationIsToldAndAnUnmannedOneHasTheActionCompletedAndSignalled) {
  const bool manned = GetParam();
  Globals().WebdashboardFlag = true;
  Globals().LoggedInUser = "ANNA";
  Columns all_off;
  for (const SqlName name : kSwitchColumns) all_off.push_back({name, "N"});
  WriteTrendSettings(all_off);
  WriteTrendMaster(2, "Drift", "RC1");
  TrendStation station({1, "P1"});
  station.sample.manned = manned;
  station.sample.job.header.JobStartTime = "10.30.00";
  station.sample.LSL = 8;
  station.sample.USL = 12;
  station.sample.LCLx = 9;
  station.sample.UCLx = 11;
  station.Take(11.5);

  const QStringList row =
      RowsOf(Sql("select Trend, Levels, JobStartTime, CorrectiveAction, RootCause, "
                 "CorrectiveActionTakenBy, CorrectiveActionTakenTime from CorrectiveAction"));
  const QStringList audit = RowsOf(Sql("select InsUpdDelFlag, Code5, Code6 from AuditLog"));
  if (manned) {
    EXPECT_THAT(dialogs.Texts(), ElementsAre("P1: Level - 1 - Drift"));
    EXPECT_THAT(row, ElementsAre("2|1|10:30:00|NULL|NULL|NULL|NULL"));
    EXPECT_THAT(station.signals, IsEmpty());
    EXPECT_THAT(audit, ElementsAre("I|2|1"));
  } else {
    EXPECT_THAT(dialogs.Texts(), IsEmpty());
    EXPECT_THAT(row, ElementsAre("2|1|10:30:00|Drift|RC1|ANNA|02:05:09 PM"));
    EXPECT_THAT(station.signals, ElementsAre("GAUGE1 ERR"));
    EXPECT_THAT(audit, ElementsAre("I|2|1", "U|2|1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, MannedTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Manned" : "Unmanned"; });

TEST_F(TrendHandOffTest, APercentageChartCompletesAndSignalsNothing) {
  WriteTrendMaster(1, "Off limits", "RC1");
  TrendStation station;
  station.sample.chart = ChartCode::kPct;
  station.Take(21);
  EXPECT_THAT(RowsOf(Sql("select Trend from CorrectiveAction")), IsEmpty());
  EXPECT_THAT(station.signals, IsEmpty());
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// Without a settings row only the limit rules run, each alone.
struct LimitCase {
  double mean;
  const char* raised;
};

class WithoutSettingsTest : public DatabaseTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(WithoutSettingsTest, OnlyTheLimitRulesRunAndAMeanBeyondItsLimitsHidesTheRange) {
  TrendStation station;
  station.sample.USL = 12;
  station.sample.LSL = 8;
  station.sample.UCLx = 11;
  station.sample.LCLx = 9;
  station.sample.UCLr = 2;
  station.Take({{10, 1}, {GetParam().mean, 3}});
  EXPECT_THAT(station.RaisedOnLastSample(), ElementsAre(GetParam().raised));
}

INSTANTIATE_TEST_SUITE_P(Means, WithoutSettingsTest,
                         testing::Values(LimitCase{12.5, "1|2|NULL"}, LimitCase{11.5, "2|1|NULL"},
                                         LimitCase{11, "3|1|NULL"}));

TEST_F(TrendHandOffTest, TheServersRowAppliesToEveryStationOnlyWhenTheCompanySaysSo) {
  Globals().Server = "SERVER1";
  Execute(InsertInto(Sql("XBarSettings"),
                     {{"StationNo", "SERVER1"}, {"RaisePpkTrend", "Y"}, {"CpkLimit", 2}}));
  Execute(InsertInto(Sql("XBarSettings"), {{"StationNo", "STATION1"}, {"RaisePpkTrend", "N"}}));
  for (const char* global : {"Y", "y"}) {
    Execute(Sql("delete from Company"));
    Execute(InsertInto(Sql("Company"), {{"GlobalTrendSetting", global}}));
    TrendStation station({global == std::string("Y") ? 1 : 2, "P"});
    station.sample.LastCpk = 1.5;
    station.Take({{10, 1}, {10, 1}});
    EXPECT_EQ(station.RaisedOnLastSample().size(), global == std::string("Y") ? 1 : 0) << global;
  }
}

TEST_F(TrendHandOffTest, SettingsThatFailToLoadRaiseNoRunAfterTheirErrorBox) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsRuns", "five"}});
  TrendStation station;
  station.Take({{9, 1}, {9.2, 1}, {9.4, 1}, {9.6, 1}, {9.8, 1}, {10, 1}});
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(RowsOf(Sql("select Trend from CorrectiveAction")), IsEmpty());
}

TEST_F(TrendHandOffTest, TheRowTakesTheSamplesTimeOnlyForTheStationsThatStoreIt) {
  for (const bool from_sample : {false, true}) {
    Globals().QuenbyCommonFile = from_sample;
    TrendStation station({from_sample ? 2 : 1, "P"});
    station.sample.SampleDate = QDate(2026, 3, 2);
    station.sample.SampleTime = QTime(8, 30);
    station.Take(21);
    EXPECT_THAT(RowsOf(Sql("select SampleDate, SampleTime from CorrectiveAction where {}",
                           station.job.key().Condition())),
                ElementsAre(from_sample ? "2026-03-02|08:30:00 AM" : "2026-03-05|02:05:09 PM"));
  }
}

TEST_F(TrendHandOffTest, EachJobLoadStartsANewAnalyser) {
  JobFixture().Sample({9.9, 10, 10.1});
  TrendAnalysers analysers;
  analysers[1].analyser = std::make_unique<ClsTrendAnalysis>();
  LoadJobData(1, "P", false, {}, [&] { CreateTrendAnalysers(analysers); });
  EXPECT_NE(analysers[0].analyser, nullptr);
  EXPECT_EQ(analysers[1].analyser, nullptr);
}

}  // namespace
}  // namespace spc
