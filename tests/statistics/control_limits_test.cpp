/*
 * Checks the path from sums over subgroups or single readings to control limits. `AveragesOf`
 * divides the sums by the count, and the limit functions spread the averages with the chart
 * constants. Results are rounded to three decimals so they can be compared with hand-worked pairs,
 * which name the upper limit first.
 */
#include "statistics/control_limits.h"

#include <gtest/gtest.h>

#include <vector>

#include "statistics/median.h"

namespace spc {
namespace {

// Subgroups of three: (9, 10, 11) and (10, 11, 12), means 10 and 11, ranges 2 and 2, standard
// deviations 1 and 1. Constants of a subgroup of three from the published tables.
constexpr ChartConstants kSizeThree{.a2 = 1.023,
                                    .d3 = 0,
                                    .d4 = 2.574,
                                    .d2 = 1.693,
                                    .a3 = 1.954,
                                    .b3 = 0,
                                    .b4 = 2.568,
                                    .e2 = 1.772,
                                    .a2_median = 1.187};

TEST(ControlLimitsTest, XBarRSLimitsOfATextbookExample) {
  // The fields take sums, not averages: 21 / 2 = 10.5, 4 / 2 = 2 and 2 / 2 = 1.
  const auto averages = AveragesOf({.means = 21, .ranges = 4, .deviations = 2, .count = 2});
  ASSERT_TRUE(averages);
  EXPECT_EQ(averages->x_double_bar, 10.5);
  const auto limits = Rounded(XBarRSLimitsOf(*averages, kSizeThree), 3);
  EXPECT_EQ(limits.xbar_r, (LimitPair{12.546, 8.454}));  // 10.5 +- 1.023 * 2
  EXPECT_EQ(limits.range, (LimitPair{5.148, 0}));        // 2.574 * 2
  EXPECT_EQ(limits.xbar_s, (LimitPair{12.454, 8.546}));  // 10.5 +- 1.954 * 1
  EXPECT_EQ(limits.sigma, (LimitPair{2.568, 0}));
}

// A count of 0 gives no result even when a sum is present, so nothing is divided by it.
TEST(ControlLimitsTest, AWindowWithoutSamplesHasNoAverages) {
  EXPECT_FALSE(AveragesOf({.means = 3, .count = 0}));
}

TEST(ControlLimitsTest, MovingRangesLeaveMissingReadingsOut) {
  // 9.9, 10.0, 10.1, 10.0, 10.2, 10.4: ranges 0.1, 0.1, 0.1, 0.2, 0.2 over six readings.
  const std::vector<std::optional<double>> readings{9.9,  10.0, std::nullopt, 10.1,
                                                    10.0, 10.2, 10.4};
  // The gap does not break the chain: 10.1 is compared with 10.0, the last reading present.
  // Starting at 10.1 with 10.0 passed in gives 0.1 + 0.1 + 0.2 + 0.2 = 0.6; without it the first
  // 0.1 would be lost.
  const auto totals = SumMovingRanges(readings);
  EXPECT_EQ(totals.count, 6);
  EXPECT_NEAR(totals.ranges, 0.7, 1e-12);
  EXPECT_NEAR(totals.values, 60.6, 1e-12);
  // The reading before a window links the window's first range to it.
  EXPECT_NEAR(SumMovingRanges(std::span(readings).subspan(3), 10.0).ranges, 0.6, 1e-12);
  EXPECT_EQ(SumMovingRanges(std::vector<std::optional<double>>{std::nullopt}).count, 0);
}

TEST(ControlLimitsTest, MovingRangeLimitsUseE2AndD4) {
  // 1.772 * 0.117 = 0.207 on either side of 10.1, and 2.574 * 0.117 = 0.301 above a lower limit of
  // 0, since d3 is 0.
  const auto limits = MovingRangeLimitsOf(10.1, 0.117, kSizeThree);
  EXPECT_EQ(Rounded(limits.individuals, 3), (LimitPair{10.307, 9.893}));
  EXPECT_EQ(Rounded(limits.moving_range, 3), (LimitPair{0.301, 0}));
}

TEST(ControlLimitsTest, MedianOfOddAndEvenSamples) {
  EXPECT_EQ(Median(std::vector{5.2, 4.8, 5.0}), 5.0);
  // An even count averages the two middle values of the sorted readings, 3.0 and 3.1. An empty
  // sample gives 0.
  EXPECT_DOUBLE_EQ(Median(std::vector{3.1, 2.9, 3.4, 3.0}), 3.05);
  EXPECT_EQ(Median({}), 0.0);
  // Median limits: 10.1 +- 1.187 * 0.3.
  EXPECT_EQ(Rounded(ControlBand(10.1, kSizeThree.a2_median, 0.3), 3), (LimitPair{10.456, 9.744}));
}

}  // namespace
}  // namespace spc
