/*
 * Checks clsChart, which maps a reading to a vertical position on a straight line through the two
 * control limits and their screen positions. The limits and positions must be set before ScreenY
 * is called, and ScreenY itself may change the upper limit to keep the two apart.
 */
#include "controlchart/cls_chart.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace spc {
namespace {

// Gives 50 units of height per unit of reading: 5 lies at 600 - 5 * 50 = 350, and 14 lands above
// the canvas at -100.
clsChart TenToZero() {
  clsChart scale;
  scale.Setucl(10);
  scale.Setlcl(0);
  scale.SetUCLxScreenPosition(100);
  scale.SetLCLxScreenPosition(600);
  return scale;
}

TEST(ClsChart, MapsLinearlyWithoutClamping) {
  clsChart scale = TenToZero();
  const std::pair<double, double> cases[] = {{5, 350}, {10, 100}, {12, 0}, {14, -100}};
  for (const auto& [reading, y] : cases) EXPECT_DOUBLE_EQ(scale.ScreenY(reading), y) << reading;
}

TEST(ClsChart, PlacesTheLowerLimitJustAboveItsLineAndLeavesTheCallersValue) {
  clsChart scale = TenToZero();
  double lower_limit = 0;
  // The lower limit is placed as if it were 0.0001 higher, and 0.0001 * 50 = 0.005 is taken off
  // 600.
  EXPECT_DOUBLE_EQ(scale.ScreenY(lower_limit), 599.995);
  EXPECT_EQ(lower_limit, 0);
  EXPECT_EQ(scale.lcl(), 0);
}

TEST(ClsChart, SeparatesEqualLimitsForGood) {
  clsChart scale = TenToZero();
  scale.Setucl(5);
  scale.Setlcl(5);
  scale.ScreenY(5);
  EXPECT_DOUBLE_EQ(scale.ucl(), 5.0001);
  // A fresh scale puts everything on its one position.
  clsChart fresh;
  EXPECT_EQ(fresh.ScreenY(3), 0);
  EXPECT_DOUBLE_EQ(fresh.ucl(), 0.0001);
  EXPECT_EQ(fresh.ScreenX(), 0);
}

TEST(ClsChart, ReachesAcrossTallCanvases) {
  clsChart scale = TenToZero();
  scale.SetLCLxScreenPosition(30000);
  scale.SetUCLxScreenPosition(-5000);
  EXPECT_DOUBLE_EQ(scale.ScreenY(5), 12500);
}

TEST_F(SandboxTest, ScreenYReportsLimitsTooLargeToSeparate) {
  clsChart scale = TenToZero();
  // At this size adding 0.0001 does not change a double, so the limits stay equal and the mapping
  // has no slope.
  scale.Setucl(1e20);
  scale.Setlcl(1e20);
  EXPECT_EQ(scale.ScreenY(0), 0);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
