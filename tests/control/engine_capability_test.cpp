/*
 * Checks how the chart engine derives capability indices over a window of recent samples, which
 * cases bypass that calculation, and how it answers questions about control limit revisions. The
 * fixture stores three samples and hands the engine its specification limits and starting indices;
 * a calculation then leaves its results in the engine's state, where the tests read them. The
 * static calls take the job and part as arguments instead of using an engine object.
 */
#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::IsEmpty;

// An old sample far off, then (9, 10, 11) and (10, 11, 12). Over the last two, by hand:
// X-double-bar 10.5 and R-bar 2, so with sigma = 2 / 1.693 Cp = 10 / 7.088 = 1.41 and
// Cpk = 4.5 / 3.544 = 1.27; the six readings deviate by 1.0488, so Pp 1.59 and Ppk 1.43.
class EngineCapabilityTest : public DatabaseTest {
 protected:
  EngineCapabilityTest() {
    job.Parameter({{"CpkCalcFlag", "RBARBYD2"}})
        .Sample({1, 1, 1})
        .Sample({9, 10, 11})
        .Sample({10, 11, 12});
    // The limits sit unevenly about the mean of 10.5: 4.5 below and 5.5 above. The nearer, lower
    // side decides Cpk and Ppk, so they differ from Cp and Pp.
    engine.SetLSLvalue(6);
    engine.SetUSLValue(16);
    engine.ChangeState([](ChartEngineState& state) {
      state.limits.OneSideInd = "B";
      state.limits.SampleSize = 3;
      state.limits.Precision = 2;
      // These starting indices differ from each other and from the calculated ones, so a result
      // shows which path produced it.
      EngineCapability& capability = state.capability;
      capability.CpValue = 9;
      capability.CpkValue = 8;
      capability.PpValue = 7;
      capability.PpkValue = 6;
    });
  }

  // Exact comparison of these doubles works because the engine rounds them to the Precision set
  // above, 2 decimals.
  std::vector<double> LastIndices() {
    const EngineCapability& capability = engine.Capability();
    return {capability.LastCpValue, capability.LastCpkValue, capability.LastPpValue,
            capability.LastPpkValue};
  }

  JobFixture job;
  clsGeneralWeb engine;
};

TEST_F(EngineCapabilityTest, TheEngineWorksOutTheIndicesOverItsLastSamples) {
  EXPECT_EQ(engine.GetMaxSampleNo(), "0");
  // The window of 2 out of 3 samples leaves out sample 1, whose mean of 1 would pull the overall
  // mean from 10.5 down to 7.33.
  engine.CalculateLastSampleNo(1, "P", 3, 2);
  EXPECT_EQ(LastIndices(), (std::vector<double>{1.41, 1.27, 1.59, 1.43}));
  EXPECT_EQ(engine.GetMaxSampleNo(), "3");
  EXPECT_EQ(engine.State().constants.d2, 1.693);

  // A window as wide as all samples takes the indices handed in.
  engine.CalculateLastSampleNo(1, "P", 2, 2);
  EXPECT_EQ(LastIndices(), (std::vector<double>{9, 8, 7, 6}));

  const double colour_mean = clsGeneralWeb::XBarValue(1, "P");
  EXPECT_EQ(colour_mean, 11);
  // The last sample's mean, 11, lies within 9 to 12, so the "B" comes from the indices and not
  // from a limit being crossed.
  EXPECT_EQ(clsGeneralWeb::ProcessStatusColor(colour_mean, 9, 12, 1.27, 1.43, "Cpk"), "B");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(EngineCapabilityTest, ALimitNeverHandedInStopsTheCalculation) {
  clsGeneralWeb fresh;
  fresh.ChangeState([](ChartEngineState& state) { state.capability.CpValue = 9; });
  fresh.CalculateLastSampleNo(1, "P", 3, 2);
  EXPECT_EQ(dialogs.Errors().size(), 1);
  // The result stays at 0 instead of taking the 9 handed in, so the stop comes before any index is
  // copied.
  EXPECT_EQ(fresh.Capability().LastCpValue, 0);
  EXPECT_EQ(fresh.GetMaxSampleNo(), "0");
}

TEST_F(EngineCapabilityTest, RevisionQuestionsGoThroughTheEngine) {
  Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                    {"PartParaCode", "P"},
                                                    {"FromSample", 1},
                                                    {"ToSample", 2},
                                                    {"Month", 3},
                                                    {"Year", 2026},
                                                    {"Cp", 1.5},
                                                    {"Cpk", 1.5},
                                                    {"Pp", 1.5},
                                                    {"Ppk", 1.5}}));
  EXPECT_EQ(clsGeneralWeb::GetMonthYearFromRev(1, "P"), "3-2026");
  EXPECT_EQ(clsGeneralWeb::GetMonthYearForCpCpkFromRev(1, "P"), "01-");
  // Sample 2 lies in the closed revision; by month it is not before March 2026.
  Globals().MonthCtrlLimits = 0;
  // The padded job number still finds the revision covering samples 1 to 2.
  EXPECT_FALSE(clsGeneralWeb::CheckSampleControlRevision(" 1 ", "P", 2));
  EXPECT_TRUE(clsGeneralWeb::CheckSampleControlRevision("1", "P", 3));
  Globals().MonthCtrlLimits = 1;
  EXPECT_TRUE(clsGeneralWeb::CheckSampleControlRevision("1", "P", 2));

  job.Parameter({{"CentPercentInspInd", "Y"}, {"CpkPpkLastSamples", 25}});
  engine.FetchParameterSettings(1, "P");
  EXPECT_EQ(engine.State().limits.PercentInsp, "Y");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

}  // namespace
}  // namespace spc
