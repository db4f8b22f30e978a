#include "limits/defects_per_million_query.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace spc {
namespace {

using DefectsPerMillionQueryTest = DatabaseTest;

// Standard normal probabilities as published, and as the quality database tabulates them.
constexpr double kTailAt3 = (1 - 0.998650102) * 100;
constexpr double kTailAtMinus005 = 0.519938806 * 100;
constexpr double kTailAt005 = (1 - 0.519938806) * 100;

TEST_F(DefectsPerMillionQueryTest, BothTailsComeFromOneReadOfTheTable) {
  statements.clear();
  EXPECT_NEAR(DefectPerMillion(13, 7, 10, 1), 2 * kTailAt3 * 10000, 1e-6);
  EXPECT_EQ(statements.size(), 1U);
  // The two rows of Z 0: -0.05 takes the smaller probability, +0.05 the larger.
  EXPECT_NEAR(DefectPerMillion(9.95F, 7, 10, 1), (kTailAtMinus005 + kTailAt3) * 10000, 1e-3);
  EXPECT_NEAR(DefectPerMillion(13, 10.05F, 10, 1), (kTailAt3 + kTailAtMinus005) * 10000, 1e-3);
  EXPECT_NEAR(DefectPerMillion(10.05F, 7, 10, 1), (kTailAt005 + kTailAt3) * 10000, 1e-3);
}

TEST_F(DefectsPerMillionQueryTest, WithoutSigmaNothingIsEstimatedOrRead) {
  statements.clear();
  EXPECT_EQ(DefectPerMillion(13, 7, 10, 0), 0);
  EXPECT_TRUE(statements.empty());
}

TEST_F(DefectsPerMillionQueryTest, ZBeyondEightDecidesItsOwnSideOnly) {
  // The upper limit lies 8.01 sigma below the mean: every part is above it.
  EXPECT_NEAR(DefectPerMillion(10, 0, 18.01, 1), 1e6, 1e-6);
  // An upper-only tolerance counts the upper tail alone.
  EXPECT_NEAR(DefectPerMillion(13, std::nullopt, 10, 1), kTailAt3 * 10000, 1e-6);
  // Both far inside: nothing is outside and nothing is read.
  statements.clear();
  EXPECT_EQ(DefectPerMillion(100, -100, 0, 1), 0);
  EXPECT_TRUE(statements.empty());
}

TEST_F(DefectsPerMillionQueryTest, MissingOrEmptyProbabilitiesAreComputed) {
  // The table ends at 4.99; Q(6) = 9.8659e-10. A mean on the upper limit leaves half outside.
  EXPECT_NEAR(DefectPerMillion(10, 4, 10, 1), 500000 + 9.8659e-10 * 1e6, 1e-6);
  Execute(Sql("update ZValue set StdNormalProb = null where Z = 3 and X = 0"));
  EXPECT_NEAR(DefectPerMillion(13, 7, 10, 1), 2 * kTailAt3 * 10000, 1e-3);
  Execute(Sql("delete from ZValue"));
  EXPECT_NEAR(DefectPerMillion(13, 7, 10, 1), 2 * kTailAt3 * 10000, 1e-3);
}

}  // namespace
}  // namespace spc
