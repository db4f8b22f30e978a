#include "statistics/defects_per_million.h"

#include <gtest/gtest.h>

namespace spc {
namespace {

TEST(DefectsPerMillionTest, LimitDistancesAreRoundedAsTheTableIsAddressed) {
  EXPECT_FALSE(LimitZOf(16, 6, 10.5, 0));
  // 5.5 / 1.18133 = 4.6558 and 4.5 / 1.18133 = 3.8093.
  const LimitZ z = *LimitZOf(16, 6, 10.5, 1.18133);
  EXPECT_EQ(z.upper, 4.66);
  EXPECT_EQ(z.lower, 3.81);
  // Halves go away from zero.
  EXPECT_EQ(LimitZOf(10.125, 9.875, 10, 1)->upper, 0.13);
  EXPECT_EQ(LimitZOf(9.875, 9.875, 10, 1)->upper, -0.13);
  // A one-sided tolerance has a distance on its own side only.
  const LimitZ upper_only = *LimitZOf(13, std::nullopt, 10, 1);
  EXPECT_EQ(upper_only.upper, 3);
  EXPECT_FALSE(upper_only.lower);
}

TEST(DefectsPerMillionTest, TableKeySplitsTenthsFromHundredths) {
  struct Case {
    double z;
    ZTableKey key;
  };
  const Case cases[] = {{1.25, {1.2, 0.05}}, {-1.25, {-1.2, 0.05}}, {0.05, {0, 0.05}},
                        {-0.05, {0, 0.05}},  {1.2, {1.2, 0}},       {1, {1, 0}},
                        {-1, {-1, 0}},       {0, {0, 0}},           {8, {8, 0}},
                        {4.99, {4.9, 0.09}}};
  for (const Case& c : cases) {
    const ZTableKey key = ZTableKeyOf(c.z);
    EXPECT_EQ(key.Z, c.key.Z) << c.z;
    EXPECT_EQ(key.X, c.key.X) << c.z;
  }
}

TEST(DefectsPerMillionTest, TailsBeyondEightAreWhollyInsideOrOutside) {
  NormalTable table;
  table.Add(8, 0, 0.5);
  table.Add(-8, 0, 0.5);
  EXPECT_EQ(UpperTailPercent(8.01, table), 0);
  EXPECT_EQ(UpperTailPercent(-8.01, table), 100);
  EXPECT_TRUE(WithinTable(8) && WithinTable(-8));
  EXPECT_FALSE(WithinTable(8.01) || WithinTable(-8.01));
  // At 8 itself the tail is computed where the table lacks it: Q(8) = 6.221e-16.
  EXPECT_NEAR(UpperTailPercent(8, NormalTable()), 6.221e-14, 1e-16);
}

TEST(DefectsPerMillionTest, TabulatedProbabilityWinsOverTheComputedOne) {
  // Published: Phi(3) = 0.998650102, Q(5.5) = 1.8990e-8, Q(-1) = 0.841344746.
  NormalTable table;
  table.Add(3, 0, 0.99865);
  table.Add(3, 0.01, std::nullopt);
  table.Add(3, 0.02, 1);  // What a table of too few digits holds far out.
  EXPECT_NEAR(UpperTailPercent(3, table), 0.135, 1e-12);
  EXPECT_NEAR(UpperTailPercent(3, NormalTable()), 0.1349898, 1e-7);
  EXPECT_NEAR(UpperTailPercent(3.01, table), 0.1306238, 1e-7);
  EXPECT_NEAR(UpperTailPercent(3.02, table), 0.1263873, 1e-7);
  EXPECT_NEAR(UpperTailPercent(5.5, table), 1.8990e-6, 1e-10);
  EXPECT_NEAR(UpperTailPercent(-1, table), 84.1344746, 1e-7);
  EXPECT_NEAR(DefectsPerMillion(0.135, 0.135), 2700, 1e-9);
}

}  // namespace
}  // namespace spc
