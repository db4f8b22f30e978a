#include "control/attribute_chart_command.h"

#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using AttributeChartCommandTest = DatabaseTest;

TEST_F(AttributeChartCommandTest, ThePChartCommandGivesTheEngineTheLoadedJobAndTheComputersName) {
  const JobFixture fixture;
  Globals().ComputerName = "LATHE7";
  Execute(
      Sql("insert into PHeader (ChartSerialNumber, PartNo, WorkOrderNo, MachineNo,"
          " ProcessCode, PartParaCode, StationNo)"
          " values (1, 'PART1', 'WO1', 'M1', 'TURN', 'P', 'LATHE7')"));
  Execute(
      Sql("insert into PDetail (ReadingNo, ChartSerialNumber, SubGroupSize, Reading, StationNo)"
          " values (1, 1, 50, 1, 'LATHE7'), (2, 1, 50, 1, 'LATHE7'), (3, 1, 50, 0, 'OTHER')"));
  // The host's code in other letters names the same parameter, and the station's tables stand.
  for (const char* code : {"P", "p"}) {
    SCOPED_TRACE(code);
    JobRecord job;
    static_cast<JobHeader&>(job) = fixture.header();
    job.JobSerialNo = 1;
    clsGeneralWeb engine;
    StateInHand(engine).modes.DisplayMultipleControlLimits = true;
    clsChart scale;
    ChartContext context{.LSLValue = 6, .USLValue = 16};
    int reading_count = 9;
    int sample_size = 3;
    const std::optional<AttributeChartLimits> limits = AttributeChartCommand(
        engine, job, code, AttributeChart::kP, false, {scale, context, reading_count, sample_size});
    ASSERT_TRUE(limits);
    EXPECT_FALSE(engine.State().modes.DisplayMultipleControlLimits);
    EXPECT_EQ(engine.State().job.StationNo, "LATHE7");
    EXPECT_EQ(engine.State().job.MachineNo, "M1");
    EXPECT_EQ(limits->reading_count, 2);
    EXPECT_DOUBLE_EQ(limits->centre, 0.02);  // 2 / 100, with the precision of the job's parameter
    EXPECT_EQ(limits->precision, 3);
    // The control keeps them: 0.02 -+ 3 sqrt(0.02 * 0.98 / 50), to three decimals, is its scale and
    // its specification, in single precision.
    EXPECT_DOUBLE_EQ(scale.ucl(), 0.079);
    EXPECT_DOUBLE_EQ(scale.lcl(), -0.039);
    EXPECT_EQ(context.USLValue, 0.079F);
    EXPECT_EQ(context.LSLValue, -0.039F);
    EXPECT_EQ(reading_count, 2);
    EXPECT_EQ(sample_size, 50);
  }
}

}  // namespace
}  // namespace spc
