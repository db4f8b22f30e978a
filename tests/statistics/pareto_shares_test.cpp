/*
 * Checks that counts become percentages rounded to two decimals and that the cumulative column
 * adds up those rounded figures, by pulling each column of the result into a plain vector and
 * comparing it with hand-worked lists. Counts that are all zero must give zero shares, and an
 * empty list an empty result.
 */
#include "statistics/pareto_shares.h"

#include <gtest/gtest.h>

#include <vector>

namespace spc {
namespace {

std::vector<double> Percents(const std::vector<ParetoShare>& shares) {
  std::vector<double> values;
  for (const ParetoShare& share : shares) values.push_back(share.percent);
  return values;
}

std::vector<double> Cumulatives(const std::vector<ParetoShare>& shares) {
  std::vector<double> values;
  for (const ParetoShare& share : shares) values.push_back(share.cumulative);
  return values;
}

TEST(ParetoSharesTest, SharesAndTheirRunningSumMatchHandCalculation) {
  struct Case {
    std::vector<int> counts;
    std::vector<double> percents;
    std::vector<double> cumulatives;
  };
  const Case cases[] = {
      {{5, 3, 2}, {50, 30, 20}, {50, 80, 100}},
      // 100 / 3 = 33.333...: the running sum adds the rounded shares.
      {{1, 1, 1}, {33.33, 33.33, 33.33}, {33.33, 66.66, 99.99}},
      // 200 / 3 = 66.666... rounds up, 100 / 3 down.
      {{2, 1}, {66.67, 33.33}, {66.67, 100}},
      {{0, 0}, {0, 0}, {0, 0}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<ParetoShare> shares = ParetoShares(c.counts);
    // Vectors of doubles compare exactly here, so a share or sum that is off in its last binary
    // digit fails.
    EXPECT_EQ(Percents(shares), c.percents);
    EXPECT_EQ(Cumulatives(shares), c.cumulatives);
  }
}

}  // namespace
}  // namespace spc
