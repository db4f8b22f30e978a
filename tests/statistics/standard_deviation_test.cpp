/*
 * Checks the standard deviation with divisor n - 1 against hand-worked values, then the inputs
 * where rounding could spoil it: equal values, and a small spread on a large offset.
 */
#include "statistics/standard_deviation.h"

#include <gtest/gtest.h>

#include <vector>

namespace spc {
namespace {

TEST(StandardDeviationTest, MatchesHandCalculation) {
  // Mean 10.5, squared deviations 2.25 + 0.25 + 0.25 + 0.25 + 0.25 + 2.25 = 5.5, over 5.
  EXPECT_NEAR(StandardDeviation(std::vector{9.0, 10.0, 11.0, 10.0, 11.0, 12.0}), 1.0488088, 1e-7);
  // Mean 5, squared deviations sum to 32, over 7.
  EXPECT_NEAR(StandardDeviation(std::vector{2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}), 2.1380899,
              1e-7);
}

TEST(StandardDeviationTest, EqualValuesGiveExactlyZero) {
  // 10.1 has no exact binary form, so a rounded mean could differ from the values and leave a tiny
  // deviation; the result must still be exactly 0.
  EXPECT_EQ(StandardDeviation(std::vector<double>(10, 10.1)), 0.0);
  EXPECT_EQ(StandardDeviation(std::vector<double>(7, 1e9 + 0.3)), 0.0);
}

// Squares near 1e14 are spaced about 0.016 apart in a double, wider than the variance of 0.01, so
// subtracting sums of squares would lose the answer.
TEST(StandardDeviationTest, LargeOffsetCostsNoDigits) {
  std::vector<double> values{10000000.2};
  for (int pair = 0; pair < 500; ++pair) {
    values.push_back(10000000.1);
    values.push_back(10000000.3);
  }
  // Deviations from the mean 10000000.2 are 0 and 500 pairs of -0.1, +0.1: 10 / 1000 = 0.01.
  EXPECT_NEAR(StandardDeviation(values), 0.1, 5e-8);
}

TEST(StandardDeviationTest, FewerThanTwoValuesGiveZero) {
  EXPECT_EQ(StandardDeviation({}), 0.0);
  EXPECT_EQ(StandardDeviation(std::vector{4.2}), 0.0);
}

}  // namespace
}  // namespace spc
