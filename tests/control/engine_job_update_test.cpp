#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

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
    ChartJob& keys = engine.State().job;
    keys.WorkOrderNo = "WO1";
    keys.WorkOrderDate = "2026-03-01";
    keys.PartNo = "PART1";
    keys.ProcessCode = "TURN";
    keys.BatchNo = "B1";
    keys.MachineNo = "M1";
    keys.StationNo = "STATION1";
    engine.State().layout.CurrentChart = "XBARR";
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
  engine.UpdateJob();
  EXPECT_THAT(Stored(), ElementsAre("1.881|1.693|1.863|1.677|1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk, ColorStatus from JobSample where SampleNo = 2")),
              ElementsAre("1.881|1.693|1.863|1.677|G"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(EngineJobUpdateTest, AnotherBatchOrAnotherFormWritesNothing) {
  const QStringList before = Stored();
  engine.SetSettingForm("Measurement");
  engine.UpdateJob();
  EXPECT_EQ(Stored(), before);
  engine.SetSettingForm("Chart");
  engine.State().job.BatchNo = "B2";
  engine.UpdateJob();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
