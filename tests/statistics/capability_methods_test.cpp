#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "statistics/box_cox.h"
#include "statistics/non_parametric.h"
#include "normality_data.h"
#include "reference_data.h"

namespace spc {
namespace {

std::vector<double> OneToHundred() {
  std::vector<double> readings(100);
  std::iota(readings.begin(), readings.end(), 1.0);
  return readings;
}

TEST(NonParametricTest, PercentilesOfGroupedReadingsGiveTheIndices) {
  // Ten classes of 9.9: the 0.00135 point is 1 + 0.135 / 10 * 9.9 = 1.13365, the 0.99875 point
  // 90.1 + 9.875 / 10 * 9.9 = 99.87625 and the median 50.5; Pp = 150 / 98.7426, Ppk from below
  // 50.5 / 49.36635.
  const PerformanceIndices both =
      NonParametricIndices(OneToHundred(), {0.0, 150.0, Sides::kBoth}, 2);
  EXPECT_EQ(both.Pp, 1.52);
  EXPECT_EQ(both.Ppk, 1.02);
  // Upper limit only: 99.5 / 49.37625 = 2.0151.
  const PerformanceIndices upper =
      NonParametricIndices(OneToHundred(), {std::nullopt, 150.0, Sides::kUpperOnly}, 2);
  EXPECT_EQ(upper.Pp, 0);
  EXPECT_EQ(upper.Ppk, 2.02);
  const PerformanceIndices lower =
      NonParametricIndices(OneToHundred(), {0.0, std::nullopt, Sides::kLowerOnly}, 2);
  EXPECT_EQ(lower.Pp, 0);
  EXPECT_EQ(lower.Ppk, 1.02);
}

TEST(NonParametricTest, MissingLimitsAndNoSpreadGiveZeros) {
  const std::vector<double> same(30, 4.0);
  const PerformanceIndices flat = NonParametricIndices(same, {0.0, 10.0, Sides::kBoth}, 2);
  EXPECT_EQ(flat.Pp, 0);
  EXPECT_EQ(flat.Ppk, 0);
  EXPECT_EQ(NonParametricIndices({}, {0.0, 1.0, Sides::kBoth}, 2).Pp, 0);
}

// Another system may leave a limit of a two-sided parameter NULL: Pp is 0 and Ppk is taken on the
// limit that is there, with the figures of the one-sided cases above; the indicator's sides still
// apply, and without a limit on them there is no index.
TEST(NonParametricTest, AMissingLimitLeavesPpkOnTheLimitThatIsThere) {
  const struct {
    SpecificationLimits limits;
    double ppk;
  } cases[] = {{{std::nullopt, 150.0, Sides::kBoth}, 2.02},
               {{0.0, std::nullopt, Sides::kBoth}, 1.02},
               {{0.0, std::nullopt, Sides::kUnknown}, 1.02},
               {{0.0, std::nullopt, Sides::kUpperOnly}, 0},
               {{std::nullopt, 150.0, Sides::kLowerOnly}, 0},
               {{std::nullopt, std::nullopt, Sides::kBoth}, 0}};
  for (const auto& c : cases) {
    const PerformanceIndices indices = NonParametricIndices(OneToHundred(), c.limits, 2);
    EXPECT_EQ(indices.Pp, 0);
    EXPECT_EQ(indices.Ppk, c.ppk);
  }
}

TEST(BoxCoxTest, LambdaAgreesWithAnIndependentSearch) {
  // Worked apart: L maximised on a grid of 0.001 over [-10, 10], then by golden section.
  EXPECT_NEAR(*BoxCoxLambda(kSkewed), -0.97230, 1e-3);
  EXPECT_NEAR(*BoxCoxLambda(kNearlyNormal), 2.32678, 1e-3);
  // Logarithms symmetric about 0 are normal as they stand.
  const std::vector<double> logs = {std::exp(-1), std::exp(-0.5), 1, std::exp(0.5), std::exp(1)};
  EXPECT_NEAR(*BoxCoxLambda(logs), 0, 1e-3);
  // A reading of 0 has a power only for lambda above 0, where it transforms to -1 / lambda.
  EXPECT_NEAR(*BoxCoxLambda(std::vector<double>{0, 1, 2, 3, 5, 8, 13}), 0.6401, 1e-3);
  EXPECT_FALSE(BoxCoxLambda({}));
}

TEST(BoxCoxTest, LambdaAgreesWithAStatisticsPackageOnRealData) {
  // Michelson's speeds in thousands of km/s, far from 0 for the transform: 299.85 and so on.
  std::vector<double> michelson = kMorley;
  for (double& speed : michelson) speed = (speed + 299000) / 1000;
  // The maximum of the profile likelihood in [-10, 10], found with a statistics package.
  const std::pair<std::vector<double>, double> cases[] = {
      {kMorley, 1.08764},
      {kPrecip, 1.13519},
      {kWaiting, 2.08116},
      {kEruptions, 1.51475},
      {kOzone, 0.20339},
      {LognormalSample(), 0},
      {ExponentialSample(), 0.26502},
      {michelson, 10},
      {kRivers, -0.55213},
  };
  for (const auto& [readings, lambda] : cases) EXPECT_NEAR(*BoxCoxLambda(readings), lambda, 1e-3);
  // With limits 299.6 and 300.1, at lambda 10, worked apart.
  const BoxCoxIndices indices =
      BoxCoxCapability(michelson, {299.6, 300.1, Sides::kBoth}, 0, 0, 1.128);
  EXPECT_NEAR(indices.Cp, 1.78991, 1e-4);
  EXPECT_NEAR(indices.Cpk, 1.77878, 1e-4);
  EXPECT_NEAR(indices.Pp, 1.05466, 1e-4);
  EXPECT_NEAR(indices.Ppk, 1.04810, 1e-4);
  // Ozone readings 1000 ppb up, with the limits: lambda -10, where x^lambda - 1 leaves no digit
  // of x^lambda. Worked apart in 80 digits.
  std::vector<double> raised = kOzone;
  for (double& reading : raised) reading += 1000;
  const BoxCoxIndices far = BoxCoxCapability(raised, {1001.0, 1200.0, Sides::kBoth}, 0, 0, 1.128);
  EXPECT_NEAR(far.lambda, -10, 1e-3);
  EXPECT_NEAR(far.Cp, 1.10831, 1e-4);
  EXPECT_NEAR(far.Cpk, 0.79192, 1e-4);
  EXPECT_NEAR(far.Pp, 0.75297, 1e-4);
  EXPECT_NEAR(far.Ppk, 0.53802, 1e-4);
}

TEST(BoxCoxTest, IndicesOnTheTransformedScale) {
  // At lambda 0 the readings become -1, -0.5, 0, 0.5, 1 and the limits -3 and 3: a mean moving
  // range of 0.5 over d2 1.128 gives Cp = Cpk = 2.256, and the deviation sqrt(0.625) Pp = Ppk =
  // 1.265.
  const std::vector<double> logs = {std::exp(-1), std::exp(-0.5), 1, std::exp(0.5), std::exp(1)};
  const BoxCoxIndices indices =
      BoxCoxCapability(logs, {std::exp(-3), std::exp(3), Sides::kBoth}, 0, 0, 1.128);
  EXPECT_EQ(indices.result, BoxCoxResult::kDone);
  EXPECT_NEAR(indices.lambda, 0, 1e-3);
  EXPECT_NEAR(indices.Cp, 2.256, 0.01);
  EXPECT_NEAR(indices.Cpk, 2.256, 0.01);
  EXPECT_NEAR(indices.Pp, 1.265, 0.01);
  EXPECT_NEAR(indices.Ppk, 1.265, 0.01);
  // A lower limit of 0 cannot be carried at lambda 0: the upper side alone gives the indices.
  const BoxCoxIndices no_lower =
      BoxCoxCapability(logs, {0.0, std::exp(3), Sides::kBoth}, 0, 0, 1.128);
  EXPECT_EQ(no_lower.Cp, 0);
  EXPECT_EQ(no_lower.Pp, 0);
  EXPECT_NEAR(no_lower.Cpk, 2.256, 0.01);
  // Without d2 the short-term indices are 0; the overall ones stand.
  const BoxCoxIndices no_d2 =
      BoxCoxCapability(logs, {std::exp(-3), std::exp(3), Sides::kBoth}, 0, 0, std::nullopt);
  EXPECT_EQ(no_d2.Cp, 0);
  EXPECT_NEAR(no_d2.Pp, 1.265, 0.01);
}

TEST(BoxCoxTest, NegativeReadingsAreShiftedOnlyWithoutASettingValue) {
  const std::vector<double> readings = {-1, 2, 3};
  const SpecificationLimits limits{-2.0, 6.0, Sides::kBoth};
  EXPECT_EQ(BoxCoxCapability(readings, limits, 0, 1, 1.128).result, BoxCoxResult::kNegativeData);
  EXPECT_EQ(BoxCoxCapability(readings, limits, 0.5, 0, 1.128).result, BoxCoxResult::kNegativeData);
  const BoxCoxIndices shifted = BoxCoxCapability(readings, limits, 5, 0, 1.128);
  EXPECT_EQ(shifted.result, BoxCoxResult::kDone);
  for (const double index : {shifted.Cp, shifted.Cpk, shifted.Pp, shifted.Ppk}) {
    EXPECT_TRUE(std::isfinite(index));
  }
  // One reading: no spread, so every index is 0.
  const BoxCoxIndices one = BoxCoxCapability(std::vector<double>{4}, limits, 0, 0, 1.128);
  EXPECT_EQ(one.Cp + one.Cpk + one.Pp + one.Ppk, 0);
}

}  // namespace
}  // namespace spc
