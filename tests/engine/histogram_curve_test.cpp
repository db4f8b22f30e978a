/*
 * Checks the largest value of an array and the normal curve of a histogram; a standard deviation
 * of 0 ends in an error dialog and not in a division.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/sandbox.h"

namespace spc {
namespace {

TEST_F(SandboxTest, MaxOfArrayLeavesOutTheSpareLastSlot) {
  const std::pair<std::vector<float>, float> cases[] = {
      {{3, 9, 4}, 9}, {{3, 4, 9}, 4}, {{7}, 7}, {{-2, -5, 0}, -2}};
  // {3, 4, 9} gives 4 because the last slot is not looked at, yet a single element still counts,
  // and {-2, -5, 0} shows that the search does not start from 0.
  for (const auto& [values, largest] : cases) {
    EXPECT_EQ(clsGeneralWeb::MaxOfArray(values), largest) << values.size();
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(clsGeneralWeb::MaxOfArray({}), 0);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(SandboxTest, NormalCurvePointTakesTheHistogramsConstantForTwoPi) {
  // 0.3989164 is 1 / sqrt(6.284); the exact two pi would give 0.3989423, which the tolerance
  // refuses.
  EXPECT_NEAR(clsGeneralWeb::NormalCurvePoint(0, 1, 0), 0.3989164, 1e-7);
  // 9 lies two deviations from the mean 5, so the peak over 2 is multiplied by exp(-2) =
  // 0.1353353.
  EXPECT_NEAR(clsGeneralWeb::NormalCurvePoint(5, 2, 9), 0.3989164 / 2 * 0.1353353, 1e-7);
  EXPECT_EQ(clsGeneralWeb::NormalCurvePoint(0, 0, 1), 0);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(SandboxTest, CalculateNormalCurveSpansTheToleranceInFortySteps) {
  clsGeneralWeb engine;
  ChartEngineState& state = StateInHand(engine);
  state.histogram.LowerTol = 10;
  state.histogram.UpperTol = 14;
  state.limits.Mean = 12;
  state.limits.StdDev = 1;
  engine.CalculateNormalCurve();
  EXPECT_EQ(state.histogram.IncrementValue, "0.1");
  // 4 / 40 is a step of 0.1, and both ends count: point 20 is the mean 12, and points 0 and 40 lie
  // two deviations off.
  ASSERT_EQ(state.histogram.NormalCurve.size(), 41U);
  EXPECT_NEAR(state.histogram.NormalCurve[0], 0.0539875, 1e-6);
  EXPECT_NEAR(state.histogram.NormalCurve[20], 0.3989164, 1e-6);
  EXPECT_NEAR(state.histogram.NormalCurve[40], 0.0539875, 1e-6);
  state.limits.StdDev = 0;
  engine.CalculateNormalCurve();
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
