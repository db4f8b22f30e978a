/*
 * Checks MedianChartOf as plain arithmetic, without a database. Samples turns nested lists into
 * counted readings and Rules supplies the limit rules, so each test states just what it varies.
 * The expected figures can be worked out by hand from kThrees and a range of 4.
 */
#include "charttables/median_chart.h"

#include <gmock/gmock.h>

namespace spc {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr ChartConstants kThrees = {.d3 = 0, .d4 = 2.574, .a2_median = 1.19};

// The stored limits 11 and 9 differ from what the tests' readings would give, so finding them in a
// chart shows that none were calculated.
MedianLimitRules Rules(QString recalculation, int window, int usable) {
  return {.inspection = "N",
          .recalculation = std::move(recalculation),
          .window = window,
          .usable_samples = usable,
          .precision = 2,
          .constants = kThrees,
          .stored_median = {11, 9}};
}

// Samples are numbered from 1. Each reading carries a range of 4 whatever its sample's values are,
// which fixes the mean range at 4.
std::vector<CountedReading> Samples(const std::vector<std::vector<double>>& samples) {
  std::vector<CountedReading> readings;
  for (size_t s = 0; s < samples.size(); ++s) {
    for (double value : samples[s]) {
      readings.push_back({.sample_no = static_cast<int>(s + 1),
                          .value = value,
                          .sample_range = 4,
                          .sample_places = static_cast<int>(samples[s].size())});
    }
  }
  return readings;
}

TEST(MedianChartTest, ChartsEachCompleteSampleByItsMedian) {
  const MedianLimits before{{0, 0}, 1, 0};
  const auto chart =
      MedianChartOf(Samples({{5, 1, 3}, {2, 4, 6}, {7, 9}}), 3, false, Rules("Y", 2, 2), before);
  ASSERT_TRUE(chart);
  EXPECT_THAT(chart->points,
              ElementsAre(Field(&MedianPoint::median, 3), Field(&MedianPoint::median, 4)));
  // Two complete samples, not 8 / 3 of them.
  EXPECT_DOUBLE_EQ(chart->x_median_bar, 3.5);
  EXPECT_DOUBLE_EQ(chart->r_bar, 4);
  // 1.19 * 4 = 4.76 either side of 3.5; the range limit is 2.574 * 4 = 10.296, rounded to 10.3.
  EXPECT_EQ(chart->limits.median, (LimitPair{8.26, -1.26}));
  EXPECT_DOUBLE_EQ(chart->limits.UCLr.value(), 10.3);
}

TEST(MedianChartTest, CountsTheFirstReadingsOfAnOverfullSample) {
  // The first four sort to 1, 2, 3, 4, median 2.5; with the 100 counted it would be 3.
  const auto chart = MedianChartOf(Samples({{4, 1, 3, 2, 100}}), 4, false, Rules("Y", 2, 1), {});
  ASSERT_TRUE(chart);
  EXPECT_THAT(chart->points, ElementsAre(Field(&MedianPoint::median, 2.5)));
}

TEST(MedianChartTest, TakesTheLimitsOverTheLastCompleteBlockOfSamples) {
  std::vector<std::vector<double>> samples;
  // Sample s has the median s. Blocks of 5 in 23 samples end at 20, and 18 plus or minus 4.76
  // gives the limits.
  for (int s = 1; s <= 23; ++s) samples.push_back({s - 1.0, double(s), s + 1.0});
  samples.push_back({99});  // Incomplete: moves no block.
  const auto chart = MedianChartOf(Samples(samples), 3, true, Rules("Y", 5, 23), {});
  ASSERT_TRUE(chart);
  // Samples 16 to 20.
  EXPECT_DOUBLE_EQ(chart->x_median_bar, 18);
  EXPECT_EQ(chart->limits.median, (LimitPair{22.76, 13.24}));
}

TEST(MedianChartTest, StartsFromTheStoredLimitsWhereNoRuleSetsThem) {
  MedianLimitRules hundred_percent = Rules("Y", 2, 2);
  hundred_percent.inspection = "Y";
  for (const MedianLimitRules& rules : {Rules("", 2, 2), hundred_percent}) {
    // The limits passed in, 30 and 20, must give way to the stored ones.
    const auto chart =
        MedianChartOf(Samples({{5, 1, 3}, {2, 4, 6}}), 3, false, rules, {{30, 20}, 0, 0});
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->limits.median, (LimitPair{11, 9}));
  }
}

TEST(MedianChartTest, WritesNothingWithoutACompleteSample) {
  EXPECT_FALSE(MedianChartOf(Samples({{5, 1}}), 3, true, Rules("Y", 2, 2), {}));
  // A sample size of 0 must end without a chart too.
  EXPECT_FALSE(MedianChartOf(Samples({{5, 1}}), 0, true, Rules("Y", 2, 2), {}));
}

}  // namespace
}  // namespace spc
