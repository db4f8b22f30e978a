/*
 * Runs one table of values through both rounding rules, away from zero and to even, and then
 * checks rounding to whole numbers, which throws when the result does not fit.
 */
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace spc {
namespace {

struct Rounding {
  double value;
  int decimals;
  double away_from_zero;
  double to_even;
};

// 2.675 and 1.005 lie a little below their halves as doubles, yet read as halves; so does the
// difference of two readings, 10.11 - 9.96 = 0.14999999999999858.
constexpr Rounding kRoundings[] = {
    {2.675, 2, 2.68, 2.68},      {2.665, 2, 2.67, 2.66}, {1.005, 2, 1.01, 1.0},
    {-2.5, 0, -3, -2},           {3.5, 0, 4, 4},         {0.125, 2, 0.13, 0.12},
    {2.4999, 0, 2, 2},           {-0.004, 2, 0, 0},      {1234.5678, 3, 1234.568, 1234.568},
    {10.11 - 9.96, 1, 0.2, 0.2},
};

TEST(RoundingTest, HalvesGoAwayFromZeroOrToEven) {
  for (const Rounding& r : kRoundings) {
    // The comparison is exact, so a result must be the very double that the decimal literal gives.
    EXPECT_EQ(RoundTo(r.value, r.decimals), r.away_from_zero) << r.value;
    EXPECT_EQ(RoundHalfEvenTo(r.value, r.decimals), r.to_even) << r.value;
  }
  // Negative zero equals 0, so the table cannot tell them apart; the sign is checked by itself.
  EXPECT_FALSE(std::signbit(RoundTo(-0.004, 2)));
}

TEST(RoundingTest, WholeNumbersRoundHalvesToEvenAndRefuseOverflow) {
  EXPECT_EQ(RoundToWhole(2.5), 2);
  EXPECT_EQ(RoundToWhole(3.5), 4);
  EXPECT_EQ(RoundToWhole(-2.5), -2);
  EXPECT_EQ(RoundToWhole(40000.6), 40001);
  // 3e9 exceeds the largest 32-bit integer, 2147483647, and NaN has no whole number; both must end
  // in the same overflow error.
  for (const double value : {3e9, std::nan("")}) {
    try {
      RoundToWhole(value);
      ADD_FAILURE() << value;
    } catch (const Error& error) {
      EXPECT_EQ(error.number(), ErrorNumber::kOverflow);
    }
  }
}

}  // namespace
}  // namespace spc
