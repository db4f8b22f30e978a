/*
 * Checks when the histogram class count is worked out: a count that is not zero is returned as it
 * stands, and setting it to 0 makes the next call find it again.
 */
#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

TEST(FindNoOfClassesTest, ClassCountIsKeptOnceFound) {
  clsGeneralWeb engine;
  ChartEngineState& state = StateInHand(engine);
  EXPECT_EQ(engine.FindNoOfClasses(0), 7);
  state.histogram.NoOfClasses = 0;
  EXPECT_EQ(engine.FindNoOfClasses(120), 12);
  EXPECT_EQ(engine.FindNoOfClasses(300), 12);
  EXPECT_EQ(state.limits.NoOfReadings, 300);
  // A count of 0 keeps the readings counted before.
  state.histogram.NoOfClasses = 0;
  EXPECT_EQ(engine.FindNoOfClasses(0), 20);
}

}  // namespace
}  // namespace spc
