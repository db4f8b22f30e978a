#include <gmock/gmock.h>

#include <utility>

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

// Samples 1 (9.9, 10.0, 10.1) and 2 (10.0, 10.2, 10.4), worked by hand: R-bar 0.3 and d2 1.693
// give sigma 0.17720 for Cp 1.881 and Cpk 1.693 about the mean of 10.1; the six readings' standard
// deviation of 0.17889 gives Pp 1.863 and Ppk 1.677.
class JobParameterCapabilityTest : public DatabaseTest {
 protected:
  JobParameterCapabilityTest() {
    job.TwoSampleCapabilityCase().Parameter({{"LCLs", 0}, {"UCLs", 0.5}});
    engine.SetJobSerialNo(1);
    engine.SetPartParaCode("P");
    engine.SetPartNoFromChart("PART1");
    engine.SetProcessCodeFromChart("TURN");
    engine.SetWorkOrderNoFromChart("WO1");
    engine.SetBatchNoFromChart("B1");
    engine.SetLSLvalue(9);
    engine.SetUSLValue(11);
    ChartEngineState& state = StateInHand(engine);
    state.layout.CurrentChart = "XBARR";
    state.limits.SampleSize = 3;
    state.limits.Precision = 3;
    state.limits.OneSideInd = "B";
    state.limits.PercentInsp = "N";
    state.results.LCLXBarValue = 9.793;
    state.results.UCLXBarValue = 10.407;
    // The current indices, as the caller worked them out.
    state.capability = {.CpValue = 1, .CpkValue = 1, .PpValue = 1, .PpkValue = 1};
  }

  static QStringList Stored() {
    return RowsOf(
        Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk, ColorStatus "
            "from JobParameter"));
  }
  static QStringList LastSample() {
    return RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus from JobSample where SampleNo = 2"));
  }

  // The current and last indices in the job parameter's row, the last ones in its last sample's,
  // each with its audit row.
  static void ExpectTheFiguresWrittenBack() {
    EXPECT_THAT(Stored(), ElementsAre("1|1|1|1|1.881|1.693|1.863|1.677|G"));
    EXPECT_THAT(LastSample(), ElementsAre("1.881|1.693|1.863|1.677|G"));
    EXPECT_THAT(RowsOf(Sql("select Tablename, InsUpdDelFlag, Code1, Code2, Code3 from AuditLog "
                           "order by rowid")),
                ElementsAre("JobParameter|U|1|P|NULL", "JobSample|D|1|P|2"));
  }

  JobFixture job;
  clsGeneralWeb engine;
};

TEST_F(JobParameterCapabilityTest, TheIndicesOverTheLastSamplesAndTheColourAreWrittenBack) {
  Globals().WebdashboardFlag = true;
  engine.UpdateJobParaForChart();
  ExpectTheFiguresWrittenBack();
  const EngineCapability& capability = engine.State().capability;
  EXPECT_EQ(capability.LastCpValue, 1.881);
  EXPECT_EQ(capability.LastCpkValue, 1.693);
  EXPECT_EQ(capability.LastPpValue, 1.863);
  EXPECT_EQ(capability.LastPpkValue, 1.677);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// Another batch in the engine finds no job parameter by the job's header: nothing is written, not
// even the last sample or an audit row, and the operator is told. After a homogenisation from the
// chart the job and code alone find it.
TEST_F(JobParameterCapabilityTest, FromTheChartOnlyTheJobAndCodeMustMatch) {
  Globals().WebdashboardFlag = true;
  engine.SetBatchNoFromChart("B2");
  const QStringList before = Stored() + LastSample();
  engine.UpdateJobParaForChart();
  EXPECT_EQ(Stored() + LastSample(), before);
  EXPECT_THAT(RowsOf(Sql("select * from AuditLog")), testing::IsEmpty());
  EXPECT_THAT(dialogs.Errors(), ElementsAre("5  The job parameter was not found"));
  StateInHand(engine).modes.CallFromChartHomo = true;
  engine.UpdateJobParaForChart();
  EXPECT_THAT(Stored(), ElementsAre("1|1|1|1|1.881|1.693|1.863|1.677|G"));
}

// A key of the job that another system left out, as NULL or as an empty text, is one that the
// engine holds as an empty text: the job parameter is found by it all the same.
TEST_F(JobParameterCapabilityTest, AJobParameterWithoutAKeyIsFoundByTheEmptyKey) {
  struct Case {
    SqlName column;
    void (clsGeneralWeb::*set)(const QString&);
    const char* held;  // By the engine for the fixture's job.
    SqlValue stored;
  };
  Globals().WebdashboardFlag = true;
  KeepDatabase();
  for (const Case& c :
       {Case{"BatchNo", &clsGeneralWeb::SetBatchNoFromChart, "B1", std::nullopt},
        Case{"BatchNo", &clsGeneralWeb::SetBatchNoFromChart, "B1", ""},
        Case{"PartNo", &clsGeneralWeb::SetPartNoFromChart, "PART1", std::nullopt},
        Case{"ProcessCode", &clsGeneralWeb::SetProcessCodeFromChart, "TURN", std::nullopt},
        Case{"WorkOrderNo", &clsGeneralWeb::SetWorkOrderNoFromChart, "WO1", std::nullopt}}) {
    SCOPED_TRACE(std::string(c.column.text()) + " " + c.stored.text());
    RestoreDatabase();
    Execute(Update(Sql("JobParameter"), {{c.column, c.stored}}, Sql("JobSerialNo = 1")));
    (engine.*c.set)(" ");
    engine.UpdateJobParaForChart();
    ExpectTheFiguresWrittenBack();
    (engine.*c.set)(c.held);
  }
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// The stored row replaces the engine's limits, specification, decimals (as stored, 2) and
// inspection; its tighter upper limit of 10.15 puts sample 2's mean of 10.2 out of control.
TEST_F(JobParameterCapabilityTest, FromTheChartTheStoredLimitsComeIntoTheEngine) {
  job.Parameter({{"UCLXBar", 10.15}, {"LSLValue", 8.5}});
  ChartEngineState& state = StateInHand(engine);
  state.modes.CallFromChartHomo = true;
  state.limits.OneSideInd = "L";
  engine.UpdateJobParaForChart();
  EXPECT_EQ(state.results.UCLXBarValue, 10.15);
  EXPECT_EQ(state.results.LCLXBarValue, 9.793);
  EXPECT_EQ(state.results.UCLrValue, "0.772");
  EXPECT_EQ(state.results.LCLrValue, "0");
  EXPECT_EQ(state.limits.UCLs, "0.5");
  EXPECT_EQ(state.limits.LSLvalue, "8.5");
  EXPECT_EQ(state.limits.USLValue, "11");
  EXPECT_EQ(state.limits.OneSideInd, "B");
  EXPECT_EQ(state.limits.PrecisionChart, 2);
  EXPECT_EQ(state.limits.PercentInsp, "N");
  EXPECT_THAT(RowsOf(Sql("select ColorStatus from JobSample where SampleNo = 2")),
              ElementsAre("Y"));
}

// Against limits of 1.68 the last Cpk of 1.693 is capable and the last Ppk of 1.677 is not.
TEST_F(JobParameterCapabilityTest, FullInspectionJudgesTheColourOnPpk) {
  Execute(
      Sql("insert into XBarSettings (StationNo, CpkLimit, PpkLimit) values ('S1', 1.68, 1.68)"));
  for (const auto& [inspection, colour] :
       {std::pair{"N", "G"}, std::pair{"Y", "B"}, std::pair{"y", "G"}}) {
    StateInHand(engine).limits.PercentInsp = inspection;
    engine.UpdateJobParaForChart();
    EXPECT_THAT(RowsOf(Sql("select ColorStatus from JobParameter")), ElementsAre(colour))
        << inspection;
  }
}

// A sample deleted beyond the last one leaves the last one the indices of the samples that count.
TEST_F(JobParameterCapabilityTest, ADeletionBeyondTheLastSampleGivesItTheLastIndices) {
  StateInHand(engine).revisions.SampleNoDeletion = 3;
  engine.UpdateJobParaForChart();
  EXPECT_THAT(LastSample(), ElementsAre("1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(Stored(), ElementsAre("1|1|1|1|1.881|1.693|1.863|1.677|G"));
}

// A pre-control chart has no window of last samples: the current indices stand for it.
TEST_F(JobParameterCapabilityTest, APreControlChartTakesTheCurrentIndices) {
  StateInHand(engine).layout.CurrentChart = "PRECT";
  engine.UpdateJobParaForChart();
  EXPECT_THAT(Stored(), ElementsAre("1|1|1|1|1|1|1|1|B"));
  EXPECT_EQ(engine.State().capability.LastCpkValue, 1);
}

// Whichever statement fails, a read among them, the job parameter and its last sample keep their
// figures together or take the new ones together, and the failure is shown. Only the read of how
// many last samples the indices cover lets the update go on: without a window of last samples the
// current indices stand for the last ones.
TEST_F(JobParameterCapabilityTest, AFailureAtAnyStatementWritesBothRowsOrNeither) {
  const QStringList before = Stored() + LastSample();
  const QStringList after = {"1|1|1|1|1.881|1.693|1.863|1.677|G", "1.881|1.693|1.863|1.677|G"};
  const QStringList without_window = {"1|1|1|1|1|1|1|1|B", "1|1|1|1|B"};
  KeepDatabase();
  const int failures = FailEachStatementInTurn(
      dialogs, {.prepare = [&] { RestoreDatabase(); },
                .write = [&] { engine.UpdateJobParaForChart(); },
                .check =
                    [&](const StatementFault& fault) {
                      const bool last_samples =
                          fault.statement.find("select CpkPpkLastSamples ") != std::string::npos;
                      EXPECT_EQ(Stored() + LastSample(), last_samples ? without_window : before)
                          << fault.statement;
                    }});
  EXPECT_GT(failures, 3);
  EXPECT_EQ(Stored() + LastSample(), after);
}

}  // namespace
}  // namespace spc
