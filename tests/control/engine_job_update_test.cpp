#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/statement_faults.h"

namespace spc {
namespace {

using testing::ElementsAre;

// Worked by hand: R-bar 0.3 gives sigma 0.3 / 1.693 for Cp and Cpk; the six readings have a
// standard deviation of 0.17889 for Pp and Ppk.
class EngineJobUpdateTest : public DatabaseTest {
 protected:
  EngineJobUpdateTest() {
    job.Parameter({{"LSLValue", 9},
                   {"USLValue", 11},
                   {"CpkCalcFlag", "RBARBYD2"},
                   {"CpkPpkLastSamples", 25},
                   {"LCLXBar", 9.793},
                   {"UCLXBar", 10.407}})
        .Sample({9.9, 10.0, 10.1})
        .Sample({10.0, 10.2, 10.4});
    engine.SetJobSerialNo(1);
    engine.SetPartParaCode("P");
    ChartJob& keys = StateInHand(engine).job;
    keys.WorkOrderNo = "WO1";
    keys.WorkOrderDate = "2026-03-01";
    keys.PartNo = "PART1";
    keys.ProcessCode = "TURN";
    keys.BatchNo = "B1";
    keys.MachineNo = "M1";
    keys.StationNo = "STATION1";
    StateInHand(engine).layout.CurrentChart = "XBARR";
    engine.SetSettingJobStartDate("2026-03-02");
    engine.SetSettingJobStartTime("06.00.00 AM");
    engine.SetSettingForm("Chart");
  }

  QStringList Stored() {
    return RowsOf(
        Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk, ColorStatus "
            "from JobParameter"));
  }

  JobFixture job;
  clsGeneralWeb engine;
};

TEST_F(EngineJobUpdateTest, TheChartFormWritesTheIndicesAndTheColourBack) {
  Globals().WebdashboardFlag = true;
  engine.UpdateJob();
  EXPECT_THAT(Stored(), ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus from JobSample where SampleNo = 2")),
              ElementsAre("1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(RowsOf(Sql("select Tablename, InsUpdDelFlag, Code1, Code2, Code3 from AuditLog")),
              ElementsAre("JobParameter|U|1|P|NULL", "JobSample|D|1|P|2"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  // The engine keeps what it worked out: means 10.0 and 10.2, ranges 0.2 and 0.4.
  const ChartEngineState& state = engine.State();
  EXPECT_EQ(state.limits.XDoubleBar, "10.1");
  EXPECT_EQ(state.results.RBarValue, "0.3");
  EXPECT_NEAR(state.limits.StdDev, 0.178885, 1e-6);
  EXPECT_EQ(state.results.UCLXBarValue, 10.407);
  EXPECT_EQ(state.results.LCLXBarValue, 9.793);
}

// Another writer stored the job parameter's dates and start time in other forms, and the plan's
// date in yet another: the job parameter is found, and the update written back.
TEST_F(EngineJobUpdateTest, TheJobParameterIsFoundWhateverFormsItsDatesAndTimeAreStoredIn) {
  Execute(
      Sql("update JobParameter set WorkOrderDate = '2026/03/01', JobStartDate = '2-Mar-2026', "
          "JobStartTime = '6:00:00'"));
  Execute(Sql("update WoQapParameter set WorkOrderDate = '2026-03-01 00:00:00'"));
  engine.UpdateJob();
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  EXPECT_THAT(Stored(), ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677|G"));
}

// Whichever statement fails, a read in the recalculation among them, nothing is written and the
// failure is shown once.
TEST_F(EngineJobUpdateTest, AFailureAtAnyStatementWritesNothing) {
  const Sql last_sample("select Cp, ColorStatus from JobSample where SampleNo = 2");
  const QStringList before = Stored() + RowsOf(last_sample);
  KeepDatabase();
  EXPECT_GT(
      FailEachStatementInTurn(dialogs, {.prepare = [&] { RestoreDatabase(); },
                                        .write = [&] { engine.UpdateJob(); },
                                        .check =
                                            [&](const StatementFault& fault) {
                                              EXPECT_EQ(Stored() + RowsOf(last_sample), before)
                                                  << fault.statement;
                                            }}),
      10);
  EXPECT_THAT(Stored(), ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677|G"));
}

// With every sample homogenised the limits start from 75 % of the tolerance about the nominal
// value, and even a pre-control chart has its indices written back.
TEST_F(EngineJobUpdateTest, WithoutSamplesThatCountTheLimitsStartOver) {
  job.Homogenise(1).Homogenise(2);
  job.Parameter({{"CLCalculateSpecifyInd", "C"},
                 {"CheckSpecLmtInd", "C"},
                 {"LSLValue", 9.5},
                 {"NominalValue", 10},
                 {"USLValue", 10.5},
                 {"LastCp", 1.5},
                 {"LastCpk", 1.5},
                 {"LastPp", 1.5},
                 {"LastPpk", 1.5}});
  for (const char* chart : {"PRECT", "PCT"}) {
    StateInHand(engine).layout.CurrentChart = chart;
    engine.UpdateJob();
    EXPECT_EQ(engine.State().results.UCLXBarValue, 10.375);
    EXPECT_EQ(engine.State().results.LCLXBarValue, 9.625);
    EXPECT_EQ(engine.State().results.UCLrValue, "0.750");
    EXPECT_EQ(engine.State().results.LCLrValue, "0");
    EXPECT_EQ(engine.State().limits.UCLs, "0");
    EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk "
                           "from JobParameter")),
                ElementsAre("0|0|0|0|0|0|0|0"))
        << chart;
  }
}

// A third sample of mean 10.0333 and range 0.1: the sums 30.2333 and 0.7 are divided as they are,
// not once rounded to 30.233 (10.0777 against 10.0776).
TEST_F(EngineJobUpdateTest, TheSumsAreDividedAsTheyAre) {
  job.Sample({10.0, 10.0, 10.1});
  engine.UpdateJob();
  EXPECT_THAT(engine.State().limits.XDoubleBar.toStdString(), testing::StartsWith("10.07777"));
  EXPECT_THAT(engine.State().results.RBarValue.toStdString(), testing::StartsWith("0.23333"));
}

// Over the first two samples the limits come out at 9.793 and 10.407 and UCLr 2.575 * 0.3: they are
// stored in place of an upper limit of 10.15 that sample 2's mean of 10.2 lies beyond, and judge
// it, also after a homogenisation started from the chart, which reads them back.
TEST_F(EngineJobUpdateTest, TheLimitsWorkedOutAreStoredAndJudgeTheColour) {
  job.Parameter({{"RecalcLimitAfterSamples", 2}, {"UCLXBar", 10.15}, {"UCLR", 0.8}});
  for (const bool from_chart : {false, true}) {
    StateInHand(engine).modes.CallFromChartHomo = from_chart;
    engine.UpdateJob();
    EXPECT_EQ(engine.State().results.UCLXBarValue, 10.407);
    EXPECT_EQ(engine.State().results.UCLrValue, "0.773");
    EXPECT_THAT(RowsOf(Sql("select ColorStatus, UCLXBar, UCLr from JobParameter")),
                ElementsAre("G|10.407|0.773"))
        << from_chart;
    job.Parameter({{"UCLXBar", 10.15}, {"UCLR", 0.8}});
  }
}

// With indices by months the last-sample indices cover this month's samples, sample 2 alone:
// sigma 0.4 / 1.693 gives Cp 2 / 1.4175 and Cpk 0.8 / 0.7088; its readings' deviation of 0.2 gives
// Pp 1.667 and Ppk 1.333. Not capable, within its limits: "B".
TEST_F(EngineJobUpdateTest, ByMonthsTheIndicesCoverThisMonthsSamples) {
  job.Parameter({{"MonthCpk", 1}});
  Execute(Sql("update JobSample set SampleDate = {} where SampleNo = 1", QDate(2026, 2, 20)));
  engine.UpdateJob();
  EXPECT_THAT(Stored(), ElementsAre("1.881|1.693|1.863|1.677|1.411|1.129|1.667|1.333|B"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus from JobSample where SampleNo = 2")),
              ElementsAre("1.411|1.129|1.667|1.333|B"));
}

// A sample being deleted after the last one leaves the last one the indices of the samples that
// count.
TEST_F(EngineJobUpdateTest, ADeletionBeyondTheLastSampleGivesItTheLastIndices) {
  StateInHand(engine).revisions.SampleNoDeletion = 3;
  engine.UpdateJob();
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus from JobSample where SampleNo = 2")),
              ElementsAre("1.881|1.693|1.863|1.677|G"));
}

TEST_F(EngineJobUpdateTest, InspectedInFullWithoutReadingsThatCountNothingIsWritten) {
  job.Parameter({{"CentPercentInspInd", "Y"}, {"Cp", 1.5}});
  Execute(Sql("update JobReading set HomogenizationInd = 'Y'"));
  const QStringList before = Stored();
  engine.UpdateJob();
  EXPECT_EQ(Stored(), before);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// Inspected in full, the readings of the complete samples count and the open sample's 20 does not:
// the six readings average 10.1, their moving ranges 0.7 / 6, and their standard deviation is
// 0.178885.
TEST_F(EngineJobUpdateTest, InspectedInFullTheOpenSamplesReadingsCountForNothing) {
  job.Parameter({{"CentPercentInspInd", "Y"}}).OpenSample({20});
  engine.UpdateJob();
  const ChartEngineState& state = engine.State();
  EXPECT_THAT(state.limits.XDoubleBar.toStdString(), testing::StartsWith("10.1"));
  EXPECT_THAT(state.results.RBarValue.toStdString(), testing::StartsWith("0.116666"));
  EXPECT_NEAR(state.limits.StdDev, 0.178885, 1e-6);
}

TEST_F(EngineJobUpdateTest, APreControlChartWithSamplesWritesNothing) {
  const QStringList before = Stored();
  StateInHand(engine).layout.CurrentChart = "PRECT";
  engine.UpdateJob();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(engine.State().limits.XDoubleBar, "10.1");
}

// The engine's own window of last samples rounds with the decimals that the update left.
TEST_F(EngineJobUpdateTest, TheEnginesLastSampleIndicesTakeTheDecimalsOfTheUpdate) {
  engine.SetSettingForm("Measurement");
  engine.UpdateJob();
  engine.CalculateLastSampleNo(1, "P", 2, 25);
  const EngineCapability& capability = engine.State().capability;
  EXPECT_EQ(capability.LastCpValue, 1.881);
  EXPECT_EQ(capability.LastPpkValue, 1.677);
}

TEST_F(EngineJobUpdateTest, TheOfflineTableTakesTheFiguresOfTheUpdate) {
  engine.SetSettingForm("Measurement");
  engine.UpdateJob();
  engine.OfflineDeleteUpdateArray("N", false);
  EXPECT_EQ(dialogs.Errors().size(), 1);
  std::vector<OfflineStatsRecord>& table = StateInHand(engine).OfflineStatsTable;
  table = {{.PartParaCode = "P"}, {}};
  engine.OfflineDeleteUpdateArray("N", false);
  EXPECT_EQ(table.front().XDoubleBar, 10.1);
  EXPECT_NEAR(table.front().StdDevValue, 0.178885, 1e-6);
  EXPECT_NEAR(table.front().SigmaRBarByD2, 0.3 / 1.693, 1e-9);
  EXPECT_EQ(table.front().PercentInsp, "N");
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(EngineJobUpdateTest, AnotherBatchOrAnotherFormWritesNothing) {
  const QStringList before = Stored();
  engine.SetSettingForm("Measurement");
  engine.UpdateJob();
  EXPECT_EQ(Stored(), before);
  engine.SetSettingForm("Chart");
  StateInHand(engine).job.BatchNo = "B2";
  engine.UpdateJob();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

// A station that another system left NULL is one that the engine holds as an empty text: the job
// parameter is found by it, and its figures written back.
TEST_F(EngineJobUpdateTest, AJobParameterWithoutAStationIsFoundByTheEmptyOne) {
  Execute(Sql("update JobParameter set StationNo = null"));
  StateInHand(engine).job.StationNo = " ";
  engine.UpdateJob();
  EXPECT_THAT(Stored(), ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace spc
