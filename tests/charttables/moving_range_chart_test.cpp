/*
 * Checks MovingRangeChartOf on plain lists of readings, without a database. Rules fills in what
 * the tests share, and each test varies the recalculation, the window or the sample counts. Limits
 * come from all readings, the last complete block, the first window or the stored values, and the
 * expected numbers tell these apart.
 */
#include "charttables/moving_range_chart.h"

#include <gmock/gmock.h>

#include <numeric>

namespace spc {
namespace {

using testing::ElementsAre;

// E2, D3 and D4 of a sample size of 2, which individuals charts use.
constexpr ChartConstants kPairs = {.d3 = 0, .d4 = 3.267, .e2 = 2.66};
const MovingRangeLimits kStored = {{11, 9}, {0.8, 0}};

MovingRangeRules Rules(bool whole_job, QString recalculation, int window, int samples) {
  return {.whole_job = whole_job,
          .sample_size = 1,
          .window = window,
          .recalculation = std::move(recalculation),
          .samples = samples,
          .precision = 2,
          .constants = kPairs,
          .stored = kStored};
}

TEST(MovingRangeChartTest, TakesTheLimitsOfAWindowOverAllItsReadings) {
  const std::vector<double> readings = {10, 12, 9};
  // The window of 2 is ignored because this is not the whole job.
  const MovingRangeChart chart = MovingRangeChartOf(readings, Rules(false, "Y", 2, 3));
  EXPECT_THAT(chart.moving_ranges, ElementsAre(0, 2, 3));
  // 31 / 3 and 5 / 3: the first reading's range of 0 is one of the three.
  EXPECT_DOUBLE_EQ(chart.mean, 10.33);
  EXPECT_DOUBLE_EQ(chart.mr_bar, 1.67);
  // The limits build on the rounded mean and range: 10.33 - 2.66 * 1.67 = 5.8878, so 5.89, whereas
  // the unrounded figures would give 5.90.
  EXPECT_EQ(chart.limits, (MovingRangeLimits{{14.77, 5.89}, {5.46, 0}}));
}

// 23 readings 1, 2, 3, ...: every moving range is 1.
std::vector<double> Rising(int count) {
  std::vector<double> readings(count);
  std::iota(readings.begin(), readings.end(), 1.0);
  return readings;
}

TEST(MovingRangeChartTest, TakesRepeatedLimitsOverTheLastCompleteBlock) {
  // The range of reading 16 is taken from reading 15. Starting the block afresh with a range of 0
  // would make the mean range 0.8.
  const MovingRangeChart chart = MovingRangeChartOf(Rising(23), Rules(true, "Y", 5, 23));
  // Readings 16 to 20: mean 18, mean moving range 1.
  EXPECT_EQ(chart.limits, (MovingRangeLimits{{20.66, 15.34}, {3.27, 0}}));
  // The mean still covers all 23 readings, (1 + 23) / 2, and not the block's 18.
  EXPECT_DOUBLE_EQ(chart.mean, 12);
}

TEST(MovingRangeChartTest, TakesOnceOnlyLimitsOverTheFirstWindow) {
  const std::vector<double> readings = {10, 12, 9, 13, 40};
  // The later 13 and 40 must not move the limits.
  const MovingRangeChart chart = MovingRangeChartOf(readings, Rules(true, "N", 3, 5));
  // Readings 10, 12, 9: mean 10.33, moving ranges 0, 2, 3.
  EXPECT_EQ(chart.limits, (MovingRangeLimits{{14.77, 5.89}, {5.46, 0}}));
}

TEST(MovingRangeChartTest, KeepsTheStoredLimitsWhereNoWindowCanBeTaken) {
  struct Case {
    const char* what;
    MovingRangeRules rules;
  };
  MovingRangeRules no_size = Rules(true, "Y", 2, 5);
  no_size.sample_size = 0;
  MovingRangeRules homogenised = Rules(true, "N", 3, 5);
  // 5 samples less 3 homogenised leave 2, under the window of 3.
  homogenised.homogenised = 3;
  const Case cases[] = {
      {"no window", Rules(true, "Y", 0, 5)},
      {"fewer samples than the window", Rules(true, "Y", 6, 5)},
      {"no complete block of readings", Rules(true, "Y", 3, 3)},
      {"no sample size", no_size},
      {"too few samples left after homogenisation", homogenised},
  };
  // Two readings fill no block of 3, even where the rules claim 3 samples.
  const std::vector<double> readings = {10, 12};
  for (const Case& c : cases) {
    EXPECT_EQ(MovingRangeChartOf(readings, c.rules).limits, kStored) << c.what;
  }
}

}  // namespace
}  // namespace spc
