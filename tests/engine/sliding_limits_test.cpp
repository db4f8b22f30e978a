/*
 * Checks the four outcomes of the sliding control limits: worked out over a window of samples,
 * taken over from the standard limits, centred on the grand mean, or left empty. The fixture fills
 * the sliding settings by hand, and a test changes what picks its outcome before it calls
 * CalSlidingControlLimits.
 */
#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Samples 1 to 25 have mean 10 and standard deviation 1; samples 26 to 30 mean 20.
class SlidingLimitsTest : public DatabaseTest {
 protected:
  SlidingLimitsTest() {
    JobFixture job;
    for (int sample = 1; sample <= 30; ++sample) {
      const double mean = sample <= 25 ? 10 : 20;
      job.Sample({mean - 1, mean, mean + 1});
    }
    engine.SetJobSerialNo(1);
    engine.SetPartParaCode("P");
    state().constants = {.a3 = 1.954, .b3 = 0, .b4 = 2.568};
    state().sliding = {.sample_count = 30,
                       .recalculation = "N",
                       .window = 25,
                       .precision = 2,
                       .standard_ucl = 16,
                       .standard_lcl = 4,
                       .standard_ucl_s = "3.1",
                       .standard_lcl_s = "0.1",
                       .mean_std_dev = 0.5};
    // A text that no calculation gives, so a test can tell whether the call wrote the deviation
    // limits.
    state().limits.UCLs = "untouched";
  }
  ChartEngineState& state() { return StateInHand(engine); }

  clsGeneralWeb engine;
};

TEST_F(SlidingLimitsTest, TakesTheLimitsOverTheWindow) {
  engine.CalSlidingControlLimits();
  // 10 + 1.954 x 1 = 11.954 and 10 - 1.954 = 8.046, rounded to two decimals. One of the samples 26
  // to 30 in the window would lift the mean above 10.
  EXPECT_DOUBLE_EQ(state().sliding.ucl.value(), 11.95);
  EXPECT_DOUBLE_EQ(state().sliding.lcl.value(), 8.05);
  EXPECT_EQ(state().limits.UCLs, "2.57");
  EXPECT_EQ(state().limits.LCLs, "0.00");
}

TEST_F(SlidingLimitsTest, KeepsTheLimitsOverAllSamplesWhileTooFewCount) {
  // 30 samples less 10 homogenised ones leave 20, fewer than the window of 25.
  state().sliding.homogenised_count = 10;
  engine.CalSlidingControlLimits();
  EXPECT_EQ(state().sliding.ucl, 16);
  EXPECT_EQ(state().sliding.lcl, 4);
  EXPECT_EQ(state().limits.UCLs, "3.1");
  EXPECT_EQ(state().limits.LCLs, "0.1");
}

TEST_F(SlidingLimitsTest, TakesTheGrandMeanWhereLimitsAreRecalculated) {
  state().sliding.recalculation = "Y";
  engine.SetXDoubleBar(10.5);
  engine.CalSlidingControlLimits();
  // 10.5 + 1.954 x 0.5 = 11.477.
  EXPECT_DOUBLE_EQ(state().sliding.ucl.value(), 11.48);
  EXPECT_DOUBLE_EQ(state().sliding.lcl.value(), 9.52);
  EXPECT_EQ(state().limits.UCLs, "untouched");
}

TEST_F(SlidingLimitsTest, ChangesNothingWithoutAUsableSample) {
  // 30 less 30 leaves no sample: the upper limit is empty, and the standard limit does not stand
  // in for it.
  state().sliding.homogenised_count = 30;
  engine.CalSlidingControlLimits();
  EXPECT_EQ(state().sliding.ucl, std::nullopt);
  EXPECT_EQ(state().limits.UCLs, "untouched");
}

}  // namespace
}  // namespace spc
