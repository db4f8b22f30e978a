#include "control/sample_homogenisation.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <utility>

#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/engine_figures.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/statement_faults.h"

namespace spc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kOutlier = 3;

// The work order, part, process and machine of the job, as a host hands them to the engine.
void HandOverKeys(const JobFixture& job, clsGeneralWeb& engine) {
  const JobHeader& header = job.header();
  engine.SetWorkOrderNoFromChart(header.WorkOrderNo);
  engine.SetPartNoFromChart(header.PartNo);
  engine.SetProcessCodeFromChart(header.ProcessCode);
  engine.SetMachineNoFromChart(header.MachineNo);
}

class SampleHomogenisationTest : public DatabaseTest {
 protected:
  // Worked by hand over samples 1 and 2: R-bar 0.3, sigma 0.3 / 1.693 for Cp and Cpk, and the
  // standard deviation of the six readings, 0.17889, for Pp and Ppk.
  SampleHomogenisationTest() {
    job.TwoSampleCapabilityCase().Sample({12.0, 12.5, 13.0});
    Execute(
        Sql("insert into CorrectiveAction (JobSerialNo, PartParaCode, SampleNo, Trend) "
            "values (1, 'P', 3, 2)"));
    Execute(
        Sql("insert into JobDisposal (JobSerialNo, PartParaCode, SampleNo) values (1, 'P', 3)"));
    jobs = LoadJobData(1, "P", false).Jobs;
  }

  // The indices are written back as by the engine after a homogenisation from the chart.
  HomogenisationResult Homogenise(int sample_no, bool history = false,
                                  HomogenisationSteps steps = {}) {
    writer.SetJobSerialNo(1);
    writer.SetPartParaCode("P");
    StateInHand(writer).modes.CallFromChartHomo = true;
    steps.write_back = [&](const ParameterInWork& work, const ParameterRecord& record) {
      WriteBackByEngine(work, record, writer);
    };
    return HomogeniseSample(jobs, sample_no, ChartCode::kXBarR, history, steps);
  }

  // The engine homogenises the outlier, clicked on its chart, with the cause "Tool".
  void ClickToHomogenise(clsGeneralWeb& engine) {
    engine.SetJobSerialNo(1);
    engine.SetPartParaCode("P");
    StateInHand(engine).clicked.SampleNoMouseDn = kOutlier;
    dialogs.typed = {QString("Tool")};
    engine.HomogizationClick();
  }

  // On the database as kept, the engine homogenises the outlier, clicked on its chart or carried
  // over from the marks of its job, and works the parameter out again.
  void HomogeniseByTheEngine(bool clicked) {
    RestoreDatabase();
    dialogs.shown.clear();
    clsGeneralWeb engine;
    StateInHand(engine).modes.RecalculateHomo = true;
    if (clicked) {
      Execute(
          Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, StationNo) values (1, 3, {})",
              Globals().ComputerName));
      ClickToHomogenise(engine);
    } else {
      job.Homogenise(kOutlier);
      engine.SetJobSerialNo(1);
      engine.SetPartParaCode("P");
      HandOverKeys(job, engine);
      engine.SetBatchNoFromChart(job.header().BatchNo);
      engine.TransferHomogenValReCalc();
    }
  }

  QStringList EveryRow() {
    return RowsOf(Sql("select * from JobParameter")) +
           RowsOf(Sql("select * from JobSample order by SampleNo")) +
           RowsOf(Sql("select * from JobReading order by SampleNo, ReadingSerialNo")) +
           RowsOf(Sql("select * from CorrectiveAction")) + RowsOf(Sql("select * from JobDisposal"));
  }

  JobFixture job;
  std::vector<JobRecord> jobs;
  clsGeneralWeb writer;
};

TEST_F(SampleHomogenisationTest, AnOutlierLeavesTheIndicesAndTheChartButNotTheLimits) {
  dialogs.answers = {Answer::kYes, Answer::kYes};
  dialogs.typed = {QString(" Tool's edge")};
  const HomogenisationResult result = Homogenise(kOutlier);
  ASSERT_EQ(result.outcome, Homogenisation::kDone);
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("Do you want to homogenize this point?",
                          "Trends have been raised. Do you want to delete the sample?"));
  EXPECT_THAT(
      RowsOf(Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk, ColorStatus, "
                 "LCLXBar, UCLXBar, LCLR, UCLR from JobParameter")),
      ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677|G|9.793|10.407|0|0.772"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Cp, Cpk, Pp, Ppk, ColorStatus from JobSample "
                         "where SampleNo = 2")),
              ElementsAre("2|1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, HomogenizationInd, AssignableCause from JobSample")),
              ElementsAre("1|N|NULL", "2|N|NULL", "3|Y| Tool's edge"));
  EXPECT_THAT(RowsOf(Sql("select distinct HomogenizationInd from JobReading where SampleNo = 3")),
              ElementsAre("Y"));
  EXPECT_EQ(RowsOf(Sql("select * from CorrectiveAction")).size(), 0);
  EXPECT_EQ(RowsOf(Sql("select * from JobDisposal")).size(), 0);
  EXPECT_THAT(jobs.front().Parameters.front().SampleNos, Not(Contains(kOutlier)));
}

TEST_F(SampleHomogenisationTest, EveryWriteHasItsAuditRow) {
  Globals().WebdashboardFlag = true;
  dialogs.typed = {QString("Tool")};
  ASSERT_EQ(Homogenise(kOutlier, false, {.recalculate = true, .rebuild_trends = true}).outcome,
            Homogenisation::kDone);
  EXPECT_THAT(RowsOf(Sql("select Tablename, InsUpdDelFlag, Code1, Code2, Code3, Code4, Code5 "
                         "from AuditLog order by rowid")),
              ElementsAre("CorrectiveAction|D|WO1|1|P|3|NULL", "JobReading|U|1|P|3|NULL|NULL",
                          "JobParameter|U|1|P|NULL|NULL|NULL", "JobSample|D|1|P|2|NULL|NULL",
                          "JobSample|U|1|P|3|NULL|NULL", "CorrectiveAction|D|WO1|1|P|NULL|2",
                          "CorrectiveAction|D|WO1|1|P|NULL|3", "JobSample|U|1|P|3|NULL|NULL"));
}

TEST_F(SampleHomogenisationTest, WithoutRecalculationOnlyTheMarksAreWritten) {
  const QStringList before = RowsOf(Sql("select * from JobParameter"));
  dialogs.typed = {QString("Tool")};
  const HomogenisationResult result = Homogenise(kOutlier, false, {.recalculate = false});
  ASSERT_EQ(result.outcome, Homogenisation::kDone);
  EXPECT_FALSE(result.work);
  EXPECT_EQ(RowsOf(Sql("select * from JobParameter")), before);
  EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
              ElementsAre("Y"));
  EXPECT_THAT(jobs.front().Parameters.front().SampleNos, Not(Contains(kOutlier)));
}

TEST_F(SampleHomogenisationTest, CancellingAtAnyQuestionChangesNoRow) {
  struct Case {
    std::deque<Answer> answers;
    std::optional<QString> cause;
  };
  const QStringList before = EveryRow();
  for (const Case& c : {Case{{Answer::kNo}, "Tool"}, Case{{Answer::kYes, Answer::kNo}, "Tool"},
                        Case{{Answer::kYes, Answer::kYes}, std::nullopt},
                        Case{{Answer::kYes, Answer::kYes}, QString("   ")}}) {
    dialogs.answers = c.answers;
    dialogs.typed = {c.cause};
    EXPECT_EQ(Homogenise(kOutlier).outcome, Homogenisation::kCancelled);
    EXPECT_EQ(EveryRow(), before);
  }
}

// The open sample has no row yet and is no point of the chart: were its readings marked, the
// sample that they complete would count with its last reading alone.
TEST_F(SampleHomogenisationTest, ASampleOffTheChartOrOfAnArchivedJobIsRefused) {
  job.OpenSample({12.1, 12.2});
  jobs = LoadJobData(1, "P", false).Jobs;
  const QStringList before = EveryRow();
  EXPECT_EQ(Homogenise(9).outcome, Homogenisation::kRefused);
  EXPECT_EQ(Homogenise(kOutlier + 1).outcome, Homogenisation::kRefused);
  EXPECT_EQ(Homogenise(kOutlier, true).outcome, Homogenisation::kRefused);
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("The sample is not on the chart.", "The sample is not on the chart.",
                          "A sample of an archived job cannot be homogenized."));
  EXPECT_EQ(EveryRow(), before);
}

TEST_F(SampleHomogenisationTest, AFailureAtAnyStatementLeavesNoSampleHalfMarked) {
  const QStringList before = EveryRow();
  Homogenisation outcome = Homogenisation::kDone;
  const int failures = FailEachStatementInTurn(
      dialogs, {.prepare =
                    [&] {
                      dialogs.answers = {Answer::kYes, Answer::kYes};
                      dialogs.typed = {QString("Tool")};
                    },
                .write = [&] { outcome = Homogenise(kOutlier).outcome; },
                .check =
                    [&](const StatementFault&) {
                      EXPECT_EQ(outcome, Homogenisation::kFailed);
                      EXPECT_EQ(EveryRow(), before);
                      EXPECT_THAT(SamplesAtOddsWithReadings(), testing::IsEmpty());
                    }});
  EXPECT_EQ(outcome, Homogenisation::kDone);
  EXPECT_GT(failures, 10);
  EXPECT_TRUE(dialogs.Errors().front().endsWith("disk full"));
}

TEST_F(SampleHomogenisationTest, TheOnlySampleLeftGoesAndTheLimitsStand) {
  for (int sample_no : {1, 2}) {
    dialogs.typed = {QString("Tool")};
    ASSERT_EQ(Homogenise(sample_no).outcome, Homogenisation::kDone);
  }
  dialogs.typed = {QString("Tool")};
  ASSERT_EQ(Homogenise(kOutlier).outcome, Homogenisation::kDone);
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where HomogenizationInd = 'Y'")),
              ElementsAre("3"));
  EXPECT_THAT(RowsOf(Sql("select LCLXBar, UCLXBar from JobParameter")),
              ElementsAre("9.793|10.407"));
}

TEST_F(SampleHomogenisationTest, TheEngineHomogenisesTheClickedSampleAndRaisesTheTrendsAfresh) {
  Execute(Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, StationNo) values (1, 3, {})",
              Globals().ComputerName));
  clsGeneralWeb engine;
  StateInHand(engine).modes.RecalculateHomo = true;
  ClickToHomogenise(engine);
  EXPECT_TRUE(engine.State().modes.HomogenizationDone);
  EXPECT_EQ(engine.State().limits.XDoubleBar, "10.1");
  EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
              ElementsAre("Y"));
  EXPECT_THAT(RowsOf(Sql("select * from XBarRDetail")), testing::IsEmpty());
  // Sample 2's mean of 10.2 and range of 0.4 lie within the stored limits.
  EXPECT_THAT(RowsOf(Sql("select * from CorrectiveAction")), testing::IsEmpty());

  Globals().ChartDataSource = "HISTR";
  StateInHand(engine).clicked.SampleNoMouseDn = 2;
  engine.HomogizationClick();
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where HomogenizationInd = 'Y'")),
              ElementsAre("1"));
}

// A new job stores no control limit until its first recalculation after 25 samples: after the
// outlier goes, samples 1 and 2 are judged against no limit, so neither gets a trend row or a fault
// mark, and no limit is stored.
TEST_F(SampleHomogenisationTest, WithoutStoredControlLimitsNoSampleIsJudged) {
  job.Parameter({{"CLCalculateSpecifyInd", "C"},
                 {"RecalcLimitAfterSamples", 25},
                 {"LCLXBar", std::nullopt},
                 {"UCLXBar", std::nullopt},
                 {"LCLR", std::nullopt},
                 {"UCLR", std::nullopt}});
  Execute(Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, StationNo) values (1, 3, {})",
              Globals().ComputerName));
  clsGeneralWeb engine;
  StateInHand(engine).modes.RecalculateHomo = true;
  ClickToHomogenise(engine);
  EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
              ElementsAre("Y"));
  EXPECT_THAT(RowsOf(Sql("select * from CorrectiveAction")), testing::IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample where SetFault = 'Y'")),
              testing::IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select LCLXBar, UCLXBar, LCLR, UCLR from JobParameter")),
              ElementsAre("NULL|NULL|NULL|NULL"));
}

// Another system left a reading of sample 1 without a value: the sample is homogenised whether the
// engine clicks it or carries it over.
TEST_F(SampleHomogenisationTest, AReadingWithoutAValueStopsNoHomogenisation) {
  Execute(Sql("update JobReading set Reading = null where SampleNo = 1 and ReadingSerialNo = 2"));
  Execute(Sql("update JobParameter set Cp = 0"));
  KeepDatabase();
  for (const bool clicked : {true, false}) {
    HomogeniseByTheEngine(clicked);
    EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
                ElementsAre("Y"));
    EXPECT_THAT(RowsOf(Sql("select count(*) from JobParameter where Cp > 0")), ElementsAre("1"));
    EXPECT_THAT(dialogs.Errors(), testing::IsEmpty()) << clicked;
  }
}

// Without a sample size no limit can be worked out again: the engine's click and the carried-over
// mark each say so once, and the job parameter stays as it was.
TEST_F(SampleHomogenisationTest, WithoutASampleSizeNothingIsWorkedOut) {
  Execute(Sql("update JobParameter set SampleSize = null"));
  const QStringList parameter = RowsOf(Sql("select * from JobParameter"));
  const QString text = "Parameter P has no sample size: the sample is not homogenised";
  KeepDatabase();
  for (const bool clicked : {true, false}) {
    HomogeniseByTheEngine(clicked);
    EXPECT_THAT(dialogs.Texts(), ElementsAre(clicked ? text : "5  " + text));
    if (clicked) {
      EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
                  ElementsAre("N"));
    }
    EXPECT_EQ(RowsOf(Sql("select * from JobParameter")), parameter) << clicked;
  }
}

// Another system left the number of last samples and the inspection of the parameter NULL: the
// parameter is sampled, and the indices over its last samples are the current ones, those of the
// first test above, whether the engine clicks the outlier or carries it over.
TEST_F(SampleHomogenisationTest, WithoutLastSamplesOrInspectionTheHomogenisationGoesOn) {
  Execute(
      Sql("update JobParameter set CpkPpkLastSamples = null, CentPercentInspInd = null, "
          "Cp = 0"));
  KeepDatabase();
  for (const bool clicked : {true, false}) {
    HomogeniseByTheEngine(clicked);
    EXPECT_THAT(dialogs.Errors(), testing::IsEmpty()) << clicked;
    EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
                ElementsAre("Y"));
    EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk "
                           "from JobParameter")),
                ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677"))
        << clicked;
  }
}

// Another system left the upper specification limit NULL: the parameter is judged on its lower
// limit alone, now and over its last samples. Over samples 1 and 2, X-double-bar 10.1: Cpk
// 1.1 / (3 * 0.3 / 1.693), Ppk 1.1 / (3 * 0.17889); Cp and Pp 0.
TEST_F(SampleHomogenisationTest, WithoutAnUpperSpecificationLimitTheLowerOneJudges) {
  Execute(Sql("update JobParameter set USLValue = null"));
  KeepDatabase();
  for (const bool clicked : {true, false}) {
    HomogeniseByTheEngine(clicked);
    EXPECT_THAT(dialogs.Errors(), testing::IsEmpty()) << clicked;
    EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk "
                           "from JobParameter")),
                ElementsAre("0|2.069|0|2.05|0|2.069|0|2.05"))
        << clicked;
  }
}

// While too few samples count, the limits worked out are the tolerance of 9 to 11. Started from the
// chart, they are stored in place of the upper limit of 10.15 that sample 2's mean of 10.2 lies
// beyond, and judge it (in control and capable: "G"); the engine keeps them.
TEST_F(SampleHomogenisationTest, FromTheChartTheLimitsWorkedOutAreStoredAndJudgeTheColour) {
  job.Parameter({{"CLCalculateSpecifyInd", "C"}, {"CheckSpecLmtInd", "S"}, {"UCLXBar", 10.15}});
  clsGeneralWeb engine;
  StateInHand(engine).modes.VisualHomo = true;
  ClickToHomogenise(engine);
  EXPECT_TRUE(engine.State().modes.CallFromChartHomo);
  EXPECT_THAT(RowsOf(Sql("select ColorStatus, LCLXBar, UCLXBar from JobParameter")),
              ElementsAre("G|9|11"));
  EXPECT_EQ(engine.State().results.UCLXBarValue, 11);
  EXPECT_EQ(engine.State().results.LCLXBarValue, 9);

  dialogs.typed = {QString("Tool")};
  const HomogenisationResult result = Homogenise(2);
  ASSERT_EQ(result.outcome, Homogenisation::kDone);
  EXPECT_EQ(result.work->UCLXBar, 11);
}

// Another engine of the host, set to job 2 while the question is open, changes the thread's job:
// the limits that judge job 1's colour and stay in the engine are still job 1's, the tolerance of 9
// to 11, and none of job 2's reach its row.
TEST_F(SampleHomogenisationTest, TheStoredLimitsThatJudgeAreThoseOfTheJobClicked) {
  const Columns judged = {{"CLCalculateSpecifyInd", "C"}, {"CheckSpecLmtInd", "S"}};
  job.Parameter(judged).Parameter({{"UCLXBar", 10.15}});
  JobFixture({2, "P"}).Parameter(judged).Parameter({{"LCLXBar", 8}, {"UCLXBar", 12}});
  clsGeneralWeb engine;
  StateInHand(engine).modes.VisualHomo = true;
  clsGeneralWeb other;
  dialogs.while_open = [&, asked = false]() mutable {
    if (!std::exchange(asked, true)) other.SetJobSerialNo(2);
  };
  ClickToHomogenise(engine);
  dialogs.while_open = nullptr;
  EXPECT_THAT(RowsOf(Sql("select JobSerialNo, ColorStatus, LCLXBar, UCLXBar from JobParameter "
                         "order by JobSerialNo")),
              ElementsAre("1|G|9|11", "2|NULL|8|12"));
  EXPECT_EQ(engine.State().results.UCLXBarValue, 11);
}

// A stored column that another system left empty, which the load takes in its stride, stands in the
// way of no homogenisation. Without a count of last samples the current indices stand for theirs.
// Only the one-sided case changes the figures: against the upper limit alone, (11 - 10.1) over
// three sigmas, with no Cp or Pp.
TEST_F(SampleHomogenisationTest, AnEmptyStoredLimitOrSettingStillLetsTheSampleGo) {
  struct Case {
    SqlName empty;
    Columns stored;
    const char* indices;
  };
  KeepDatabase();
  for (const Case& c :
       {Case{"LCLs", {}, "1.881|1.693|1.863|1.677"}, Case{"UCLs", {}, "1.881|1.693|1.863|1.677"},
        Case{"LCLR", {}, "1.881|1.693|1.863|1.677"},
        Case{"OneSidedInd", {}, "1.881|1.693|1.863|1.677"},
        Case{"PrecisionInd", {}, "1.881|1.693|1.863|1.677"},
        Case{"CpkPpkLastSamples", {}, "1.881|1.693|1.863|1.677"},
        Case{"LSLValue", {{"OneSidedInd", "U"}}, "0|1.693|0|1.677"}}) {
    SCOPED_TRACE(std::string(c.empty.text()));
    RestoreDatabase();
    dialogs.shown.clear();
    if (!c.stored.empty()) job.Parameter(c.stored);
    Execute(Update(Sql("JobParameter"), {{c.empty, std::nullopt}}, Sql("JobSerialNo = 1")));
    clsGeneralWeb engine;
    StateInHand(engine).modes.VisualHomo = true;
    ClickToHomogenise(engine);
    EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
    EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
                ElementsAre("Y"));
    const std::string both = std::string(c.indices) + "|" + c.indices;
    EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, LastPpk "
                           "from JobParameter")),
                ElementsAre(QString::fromStdString(both)));
  }
}

// Without a single row of corrective actions there is nothing to ask, and the sample's disposals
// stay.
TEST_F(SampleHomogenisationTest, WithNoCorrectiveActionAtAllTheDisposalsStay) {
  Execute(Sql("delete from CorrectiveAction"));
  dialogs.typed = {QString("Tool")};
  ASSERT_EQ(Homogenise(kOutlier).outcome, Homogenisation::kDone);
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobDisposal")), ElementsAre("3"));
}

// Two decimals, blocks of two: samples (9.95, 10.1, 10.25) and (9.9, 10.1, 10.3) are left, with
// deviations 0.15 and 0.2. S-bar 0.175 as it is, never rounded first, gives the X-bar limits
// 10.1 +- 1.954 * 0.175 and the S limits 2.568 * 0.175 and 0, and stays the engine's S-bar.
TEST_F(SampleHomogenisationTest, TheLimitsOfSComeFromSBarAsItIs) {
  JobFixture({2, "P"})
      .Parameter({{"PrecisionInd", 1}, {"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}})
      .Sample({9.95, 10.1, 10.25})
      .Sample({9.9, 10.1, 10.3})
      .Sample({12, 12.5, 13});
  std::vector<JobRecord> second = LoadJobData(2, "P", false).Jobs;
  clsGeneralWeb engine;
  engine.SetJobSerialNo(2);
  engine.SetPartParaCode("P");
  StateInHand(engine).modes.CallFromChartHomo = true;
  dialogs.typed = {QString("Tool")};
  const HomogenisationResult result = HomogeniseSample(
      second, 3, ChartCode::kXBarR, false,
      {.write_back = [&](const ParameterInWork& work, const ParameterRecord& record) {
        WriteBackByEngine(work, record, engine);
      }});
  ASSERT_TRUE(result.work);
  EXPECT_THAT(result.work->UCLxS, testing::Optional(testing::DoubleEq(10.44)));
  EXPECT_THAT(result.work->LCLxS, testing::Optional(testing::DoubleEq(9.76)));
  EXPECT_THAT(result.work->UCLs, testing::Optional(testing::DoubleEq(0.45)));
  EXPECT_NEAR(engine.State().results.SBarValue, 0.175, 1e-12);
}

// A host marked the outlier on this station's X-bar/R chart of parameter P; the same sample on
// another station's chart, and sample 2 on a chart that is not marked, stay as they are.
class MarkedChartTest : public SampleHomogenisationTest {
 protected:
  MarkedChartTest() {
    Execute(
        Sql("insert into XBarRHeader (ChartSerialNumber, PartParaCode, HomogenizeInd, StationNo) "
            "values (1, 'P', 'Y', 'STATION1'), (2, 'P', 'N', 'STATION1'), "
            "(1, 'P', 'Y', 'STATION2')"));
    Execute(
        Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, HomogenizationInd, "
            "AssignableCause, HomogenizedDate, HomogenizedTime, StationNo) values "
            "(1, 2, 'N', NULL, NULL, NULL, 'STATION1'), "
            "(1, 3, 'Y', ' Tool''s edge', '2026-03-04', '2026-03-04 10:15:00', 'STATION1'), "
            "(2, 2, 'Y', 'Other', '2026-03-04', '2026-03-04 10:20:00', 'STATION1'), "
            "(1, 1, 'Y', 'Other', '2026-03-04', '2026-03-04 10:25:00', 'STATION2')"));
    engine.SetJobSerialNo(1);
    HandOverKeys(job, engine);
  }

  static QStringList Marks() {
    return RowsOf(Sql("select SampleNo, HomogenizationInd, AssignableCause, HomogenizedDate, "
                      "HomogenizedTime from JobSample order by SampleNo")) +
           RowsOf(Sql("select SampleNo, count(*) from JobReading where HomogenizationInd = 'Y' "
                      "group by SampleNo"));
  }

  clsGeneralWeb engine;
};

TEST_F(MarkedChartTest, TheMarksOfTheStationsChartsReachTheSamplesAndTheIndicesFollow) {
  Globals().WebdashboardFlag = true;
  StateInHand(engine).modes.VisualHomo = true;
  engine.TransferHomogenizedValues();

  EXPECT_THAT(Marks(), ElementsAre("1|N|NULL|NULL|NULL", "2|N|NULL|NULL|NULL",
                                   "3|Y| Tool's edge|2026-03-04|2026-03-04 10:15:00", "3|3"));
  EXPECT_THAT(
      RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus, LCLXBar, UCLXBar from JobParameter")),
      ElementsAre("1.881|1.693|1.863|1.677|G|9.793|10.407"));
  EXPECT_EQ(engine.State().limits.XDoubleBar, "10.1");
  EXPECT_THAT(RowsOf(Sql("select count(*) from XBarRDetail where HomogenizationInd = 'Y'")),
              ElementsAre("3"));
  EXPECT_THAT(RowsOf(Sql("select Tablename, InsUpdDelFlag, Code1, Code2, Code3 from AuditLog "
                         "where Tablename <> 'JobParameter' order by rowid")),
              ElementsAre("JobReading|U|1|P|3", "JobSample|D|1|P|2", "JobSample|U|1|P|3"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// Marked points on the charts of two parameters: each parameter is worked out again without its
// homogenised sample, not only that of the last chart. Parameter Q's samples 1 and 2 after its
// outlier goes: the case of P, shifted by 1.
TEST_F(MarkedChartTest, EveryParameterWithMarkedPointsIsWorkedOutAgain) {
  JobFixture other({1, "Q"});
  other.Parameter({{"LSLValue", 10}, {"USLValue", 12}, {"CpkCalcFlag", "RBARBYD2"}})
      .Sample({10.9, 11.0, 11.1})
      .Sample({11.0, 11.2, 11.4})
      .Sample({13.0, 13.5, 14.0});
  Execute(
      Sql("insert into XBarRHeader (ChartSerialNumber, PartParaCode, HomogenizeInd, StationNo) "
          "values (3, 'Q', 'Y', 'STATION1')"));
  Execute(
      Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, HomogenizationInd, "
          "AssignableCause, HomogenizedDate, HomogenizedTime, StationNo) values "
          "(3, 3, 'Y', 'Tool', '2026-03-04', '2026-03-04 10:30:00', 'STATION1')"));
  StateInHand(engine).modes.RecalculateHomo = true;
  engine.TransferHomogenizedValues();
  EXPECT_THAT(RowsOf(Sql("select PartParaCode, Cp, Cpk, Pp, Ppk from JobParameter "
                         "order by PartParaCode")),
              ElementsAre("P|1.881|1.693|1.863|1.677", "Q|1.881|1.693|1.863|1.677"));
  EXPECT_EQ(engine.State().job.PartParaCode, "Q");
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// A point's mark on the station's chart reads as a sample's mark does: yes in either letter case
// and with blanks around it, and nothing else.
TEST_F(MarkedChartTest, APointIsMarkedByAYesInAnySpelling) {
  for (const auto& [mark, homogenised] : std::initializer_list<std::pair<const char*, const char*>>{
           {"y", "Y"}, {" Y ", "Y"}, {"n", "N"}, {" ", "N"}}) {
    SCOPED_TRACE(mark);
    Execute(Sql("update JobSample set HomogenizationInd = 'N'"));
    Execute(
        Sql("update XBarRDetail set HomogenizationInd = {} where ChartSerialNumber = 1 and "
            "SampleNo = 3 and StationNo = 'STATION1'",
            mark));
    engine.TransferHomogenizedValues();
    EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 3")),
                ElementsAre(homogenised));
  }
}

// A marked point whose sample has no row marks nothing: neither the open sample 4, typed after the
// chart was drawn, whose readings still count once it is complete, nor a sample of a parameter
// that the job lacks, which leaves the marks of the job's own parameter standing.
TEST_F(MarkedChartTest, APointWithoutItsSampleRowMarksNothing) {
  job.OpenSample({10.1, 10.2});
  Execute(
      Sql("insert into XBarRHeader (ChartSerialNumber, PartParaCode, HomogenizeInd, StationNo) "
          "values (3, 'Z', 'Y', 'STATION1')"));
  Execute(
      Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, HomogenizationInd, "
          "AssignableCause, HomogenizedDate, HomogenizedTime, StationNo) values "
          "(1, 4, 'Y', 'Tool', '2026-03-04', '2026-03-04 10:30:00', 'STATION1'), "
          "(3, 2, 'Y', 'Tool', '2026-03-04', '2026-03-04 10:35:00', 'STATION1')"));
  StateInHand(engine).modes.RecalculateHomo = true;
  engine.TransferHomogenizedValues();
  EXPECT_THAT(RowsOf(Sql("select SampleNo, count(*) from JobReading where HomogenizationInd = 'Y' "
                         "group by SampleNo")),
              ElementsAre("3|3"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// The centre values and indices alone need only the job: a host that has not named the job's work
// order, part, process and machine still gets the marks and the indices.
TEST_F(MarkedChartTest, TheIndicesAloneNeedOnlyTheJob) {
  clsGeneralWeb host;
  host.SetJobSerialNo(1);
  StateInHand(host).modes.VisualHomo = true;
  host.TransferHomogenizedValues();
  EXPECT_THAT(Marks(), Contains("3|3"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("1.881|1.693|1.863|1.677"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// A host that homogenised the outlier itself has the parameter worked out again without it; the
// job parameter's row is found by its batch too.
TEST_F(MarkedChartTest, TheRecalculationLeavesOutASampleAlreadyHomogenised) {
  job.Homogenise(kOutlier);
  engine.SetPartParaCode("P");
  engine.SetBatchNoFromChart(job.header().BatchNo);
  engine.TransferHomogenValReCalc();
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("1.881|1.693|1.863|1.677"));
  EXPECT_EQ(engine.State().limits.XDoubleBar, "10.1");
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(MarkedChartTest, WithoutTheFlagsOnlyTheMarksAreCarriedOver) {
  const QStringList before = RowsOf(Sql("select * from JobParameter"));
  engine.TransferHomogenizedValues();
  EXPECT_THAT(Marks(), Contains("3|3"));
  EXPECT_EQ(RowsOf(Sql("select * from JobParameter")), before);
}

// A marked chart without marked points marks nothing, yet the recalculation that the flags ask for
// runs for the parameter in hand; a station without a marked chart does nothing at all.
TEST_F(MarkedChartTest, AMarkedChartWithoutMarkedPointsStillWorksTheParameterOut) {
  Globals().WebdashboardFlag = true;
  Execute(Sql("update XBarRDetail set HomogenizationInd = 'N' where StationNo = 'STATION1'"));
  const QStringList marks = Marks();
  engine.SetPartParaCode("P");
  StateInHand(engine).modes.RecalculateHomo = true;
  engine.TransferHomogenizedValues();
  EXPECT_EQ(Marks(), marks);
  EXPECT_THAT(RowsOf(Sql("select Tablename, Code2, Code3 from AuditLog where Tablename = "
                         "'JobSample' and InsUpdDelFlag = 'U'")),
              ElementsAre("JobSample|NULL|NULL"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from AuditLog where Tablename = 'JobParameter'")),
              ElementsAre("1"));

  Execute(Sql("update XBarRHeader set HomogenizeInd = 'N'"));
  const QStringList rows = EveryRow();
  engine.TransferHomogenizedValues();
  EXPECT_EQ(EveryRow(), rows);
}

TEST_F(MarkedChartTest, AFailureOrAnotherJobLeavesEverySampleAsItWas) {
  const QStringList before = EveryRow();
  StateInHand(engine).modes.RecalculateHomo = true;
  const int failures = FailEachStatementInTurn(
      dialogs, {.write = [&] { engine.TransferHomogenizedValues(); },
                .check = [&](const StatementFault&) { EXPECT_EQ(EveryRow(), before); }});
  EXPECT_GT(failures, 5);
  EXPECT_THAT(Marks(), Contains("3|3"));

  // The work order of the engine is not the job's: the parameter is not found.
  Execute(Sql("update JobSample set HomogenizationInd = 'N'"));
  Execute(Sql("update JobReading set HomogenizationInd = 'N'"));
  const QStringList unmarked = EveryRow();
  dialogs.shown.clear();
  engine.SetWorkOrderNoFromChart("WO9");
  engine.TransferHomogenizedValues();
  EXPECT_EQ(EveryRow(), unmarked);
  EXPECT_THAT(dialogs.Errors(), ElementsAre("5  The job parameter was not found"));
}

// After the engine homogenises sample 5, samples 1 to 4 count: twelve readings of mean 11.5 and
// s = 1.4459976. Cp and Pp are 11.2 / 6s; Cpk and Ppk centre on those samples' mean, 5.5 / 3s, as
// the save and the deletions do, not on the mean 11 of the first three samples that fix the limits.
class EngineHomogenisationTest : public DatabaseTest {};

TEST_F(EngineHomogenisationTest, CpkAndPpkCentreOnEverySampleThatCounts) {
  JobFixture job;
  job.Parameter({{"RecalcLimitAfterSamples", 3},
                 {"CpkPpkLastSamples", 2},
                 {"LSLValue", 6},
                 {"USLValue", 17.2}});
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 11}).Sample({12, 13, 14});
  job.Sample({20, 21, 22});
  clsGeneralWeb engine;
  engine.SetJobSerialNo(1);
  engine.SetPartParaCode("P");
  StateInHand(engine).modes.VisualHomo = StateInHand(engine).modes.RecalculateHomo = true;
  StateInHand(engine).clicked.SampleNoMouseDn = 5;
  dialogs.typed = {QString("Tool")};
  engine.HomogizationClick();
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("1.291|1.268|1.291|1.268"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// Clicked on the chart or carried over from a marked chart of the station, a homogenisation works
// the parameter out by one road. With sample 5 of the case above homogenised and an open sample
// holding 15, the open reading is no part of the spread, sampled or inspected in full: the twelve
// readings of samples 1 to 4 give 1.291|1.268|1.291|1.268 again (inspected in full, s and the
// readings' mean 11.5 are rounded to 1.446 and 11.5 first, which changes no index). With the open
// reading, s would be 1.6908502 and the indices 1.104|1.071|1.104|1.084.
enum class HomogenisationRoad { kClicked, kMarkedChart };

class HomogenisationRoadTest
    : public DatabaseTest,
      public testing::WithParamInterface<std::tuple<HomogenisationRoad, const char*>> {};

TEST_P(HomogenisationRoadTest, LeavesTheOpenSampleOutOfTheIndices) {
  const auto& [road, inspection] = GetParam();
  JobFixture job;
  job.Parameter({{"CentPercentInspInd", inspection},
                 {"RecalcLimitAfterSamples", 3},
                 {"CpkPpkLastSamples", 2},
                 {"LSLValue", 6},
                 {"USLValue", 17.2}});
  job.Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({9, 10, 11}).Sample({12, 13, 14});
  job.Sample({20, 21, 22}).OpenSample({15});
  clsGeneralWeb engine;
  engine.SetJobSerialNo(1);
  engine.SetPartParaCode("P");
  StateInHand(engine).modes.VisualHomo = StateInHand(engine).modes.RecalculateHomo = true;
  if (road == HomogenisationRoad::kClicked) {
    StateInHand(engine).clicked.SampleNoMouseDn = 5;
    dialogs.typed = {QString("Tool")};
    engine.HomogizationClick();
  } else {
    Execute(
        Sql("insert into XBarRHeader (ChartSerialNumber, PartParaCode, HomogenizeInd, StationNo) "
            "values (1, 'P', 'Y', 'STATION1')"));
    Execute(
        Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, HomogenizationInd, "
            "AssignableCause, HomogenizedDate, HomogenizedTime, StationNo) values "
            "(1, 5, 'Y', 'Tool', '2026-03-04', '2026-03-04 10:15:00', 'STATION1')"));
    HandOverKeys(job, engine);
    engine.TransferHomogenizedValues();
  }
  EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 5")),
              ElementsAre("Y"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("1.291|1.268|1.291|1.268"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ClickedOrCarriedOver, HomogenisationRoadTest,
                         testing::Combine(testing::Values(HomogenisationRoad::kClicked,
                                                          HomogenisationRoad::kMarkedChart),
                                          testing::Values("N", "Y")));

}  // namespace
}  // namespace spc
