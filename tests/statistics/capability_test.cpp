/*
 * Checks the capability indices computed from limits, a centre and a sigma, and the sigma
 * estimated from ranges. The index tests go through `RoundedCapability`, so they can compare
 * exactly with figures worked by hand to two decimals.
 */
#include "statistics/capability.h"

#include <gtest/gtest.h>

#include "platform/rounding.h"

namespace spc {
namespace {

Capability RoundedCapability(Sides sides, double centre, double sigma) {
  const auto indices = CapabilityOf({.lower = 6, .upper = 16, .sides = sides}, centre, sigma);
  return {RoundTo(indices.potential, 2), RoundTo(indices.centred, 2)};
}

TEST(CapabilityTest, TextbookExample) {
  // Subgroups (9, 10, 11) and (10, 11, 12), tolerance 6 to 16: X-double-bar 10.5, R-bar 2.
  // Short term: sigma = 2 / 1.693 = 1.18133, Cp = 10 / 7.0880 = 1.41, Cpk = 4.5 / 3.5440 = 1.27.
  EXPECT_EQ(RoundedCapability(Sides::kBoth, 10.5, 2 / 1.693), (Capability{1.41, 1.27}));
  // Overall: s = 1.04881, Pp = 10 / 6.2929 = 1.59, Ppk = 4.5 / 3.1464 = 1.43.
  EXPECT_EQ(RoundedCapability(Sides::kBoth, 10.5, 1.0488088), (Capability{1.59, 1.43}));
}

// With both sides the smaller index counts: at centre 8 the lower one is 2 / 3 = 0.67 and the
// upper 2.67. A centre beyond a limit gives a negative index, (16 - 20) / 3 = -1.33. The potential
// index needs both sides and is 0 otherwise.
TEST(CapabilityTest, SidesChooseTheIndex) {
  struct Case {
    Sides sides;
    double centre;
    Capability expected;
  };
  // sigma 1: lower index (centre - 6) / 3, upper index (16 - centre) / 3.
  const Case cases[] = {
      {Sides::kBoth, 12, {1.67, 1.33}},   {Sides::kBoth, 8, {1.67, 0.67}},
      {Sides::kBoth, 11, {1.67, 1.67}},   {Sides::kLowerOnly, 12, {0, 2}},
      {Sides::kUpperOnly, 12, {0, 1.33}}, {Sides::kUnknown, 12, {0, 0}},
      {Sides::kBoth, 20, {1.67, -1.33}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedCapability(c.sides, c.centre, 1), c.expected)
        << IndicatorOf(c.sides).toStdString() << " " << c.centre;
  }
}

TEST(CapabilityTest, ZeroSigmaGivesZero) {
  for (const Sides sides : {Sides::kBoth, Sides::kLowerOnly, Sides::kUpperOnly}) {
    EXPECT_EQ(RoundedCapability(sides, 12, 0), Capability{});
  }
}

// 0.5 / 2.326 = 0.21496; a d2 of 0 gives no value instead of a division by zero.
TEST(CapabilityTest, SigmaFromRangesNeedsAPositiveD2) {
  EXPECT_NEAR(*SigmaFromRanges(0.5, 2.326), 0.21496, 1e-5);
  EXPECT_FALSE(SigmaFromRanges(0.5, 0));
}

}  // namespace
}  // namespace spc
