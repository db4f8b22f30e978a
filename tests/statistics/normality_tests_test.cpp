#include <gtest/gtest.h>

#include <cmath>

#include "statistics/anderson_darling.h"
#include "statistics/chi_square_test.h"
#include "normality_data.h"

namespace spc {
namespace {

std::vector<double> FortySymmetric() {
  std::vector<double> readings;
  for (const auto& [value, count] : {std::pair{-1.5, 5}, {-0.5, 15}, {0.5, 15}, {1.5, 5}}) {
    readings.insert(readings.end(), count, value);
  }
  return readings;
}

TEST(ChiSquareTestTest, SparseClassesArePooledAndTheOuterClassesTakeTheTails) {
  const NormalTable table = NineDigitNormalTable();
  // 7 classes of 3/7 from -1.5: the first takes Phi(-1.07) = 0.14231 of the 40, 5.692; the second
  // 0.11878, 4.751, joins it, its smaller neighbour, and the same on the other side. The five left
  // expect 10.444, 6.230, 6.653, 6.230 and 10.444 against 5, 15, 0, 15 and 5: 37.020 on 2 degrees
  // of freedom, worked apart.
  const ChiSquareOutcome outcome = ChiSquareTest(FortySymmetric(), 1, table, {{2, 5.991}});
  EXPECT_EQ(outcome.classes, 5);
  EXPECT_EQ(outcome.degrees_of_freedom, 2);
  EXPECT_NEAR(outcome.statistic, 37.020, 1e-3);
  EXPECT_EQ(outcome.result, Normality::kNotNormal);
  EXPECT_EQ(ChiSquareTest(FortySymmetric(), 1, table, {{2, 40.0}}).result, Normality::kNormal);
  // Without a critical value for 2 degrees of freedom no verdict can be given.
  EXPECT_EQ(ChiSquareTest(FortySymmetric(), 1, table, {{4, 9.488}}).result,
            Normality::kNotTestable);
}

TEST(ChiSquareTestTest, DataThatCannotFillFiveReadingsACannotBeTested) {
  const NormalTable table = NineDigitNormalTable();
  const std::map<int, double> critical = {{1, 3.841}, {2, 5.991}};
  const std::vector<double> same(30, 4.2);
  const std::vector<double> four = {1, 2, 3, 4};
  for (const auto& readings : {same, four, std::vector<double>{}}) {
    const ChiSquareOutcome outcome = ChiSquareTest(readings, 1, table, critical);
    EXPECT_EQ(outcome.result, Normality::kNotTestable);
    EXPECT_TRUE(std::isfinite(outcome.statistic));
  }
  // The same readings get the same verdict each time.
  EXPECT_EQ(ChiSquareTest(FortySymmetric(), 1, table, {{2, 5.991}}).classes, 5);
}

TEST(AndersonDarlingTest, StatisticAgreesWithAnIndependentComputation) {
  const NormalTable table = NineDigitNormalTable();
  // Worked apart: A^2 with Phi at z rounded to two decimals, z about the unrounded mean.
  const AndersonDarlingOutcome normal = AndersonDarling(kNearlyNormal, 0.195946, table);
  EXPECT_NEAR(normal.statistic, 0.27217, 5e-4);
  EXPECT_NEAR(normal.critical, 0.752 / (1 + 0.75 / 20 + 2.25 / 400), 1e-12);
  EXPECT_EQ(normal.result, Normality::kNormal);
  // The mean stays unrounded: 10.005, not 10.0, which would judge these readings not normal.
  EXPECT_DOUBLE_EQ(normal.mean, 10.005);
  const AndersonDarlingOutcome skewed = AndersonDarling(kSkewed, 1.853872, table);
  EXPECT_NEAR(skewed.statistic, 2.08977, 5e-4);
  EXPECT_EQ(skewed.result, Normality::kNotNormal);
}

TEST(AndersonDarlingTest, ExtremeAndDegenerateReadingsStayFinite) {
  const NormalTable table = NineDigitNormalTable();
  // One reading far beyond the table, where a looked-up Phi of 1 would leave no logarithm.
  std::vector<double> outlier(19, 10.0);
  for (std::size_t i = 0; i < outlier.size(); ++i) outlier[i] += 0.01 * static_cast<double>(i);
  outlier.push_back(30);
  const AndersonDarlingOutcome far = AndersonDarling(outlier, 0.05, table);
  EXPECT_TRUE(std::isfinite(far.statistic));
  EXPECT_EQ(far.result, Normality::kNotNormal);
  // Identical readings, a single one and none: each term is finite.
  const std::vector<double> same(10, 3.5);
  EXPECT_NEAR(AndersonDarling(same, 0, table).statistic, 10 * (2 * std::log(2.0) - 1), 1e-9);
  const AndersonDarlingOutcome one = AndersonDarling(std::vector<double>{7}, 0, table);
  EXPECT_DOUBLE_EQ(one.critical, 0.188);
  EXPECT_EQ(one.result, Normality::kNotNormal);
  EXPECT_EQ(AndersonDarling({}, 1, table).result, Normality::kNotNormal);
}

}  // namespace
}  // namespace spc
