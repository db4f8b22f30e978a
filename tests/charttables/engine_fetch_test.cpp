#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_fetch.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using EngineFetchTest = DatabaseTest;

TEST_F(EngineFetchTest, TheEngineFetchesForTheJobKeysItHolds) {
  JobFixture().Sample({9, 10, 11}).Sample({10, 11, 12});
  Globals().ChartDataSource = "ON";
  clsGeneralWeb engine;
  HoldFixtureJob(engine, "STATION1");
  engine.FetchDataForChartForParameter(3, "HIST", "P");
  ASSERT_NE(engine.LastChartFetch(), nullptr);
  EXPECT_EQ(engine.LastChartFetch()->station, "STATION1");
  EXPECT_DOUBLE_EQ(engine.LastChartFetch()->statistics.XDoubleBar, 10.5);
  ASSERT_EQ(engine.State().capability_rows.size(), 3u);  // Two empty rows, then this one.
  EXPECT_EQ(engine.State().capability_rows[2].PartParaCode, "P");
  StateInHand(engine).capability_rows.push_back({"P", 7, 7, 7, 7});
  engine.SetParaDetails();
  EXPECT_EQ(engine.LastChartFetch()->statistics.CpValue, 7);
  engine.FetchDataForChartForParameter(3, "HIST", "OTHER");
  EXPECT_EQ(engine.LastChartFetch(), nullptr);
}

}  // namespace
}  // namespace spc
