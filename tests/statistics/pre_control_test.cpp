/*
 * Pins down the zone of a reading under two-sided, one-sided and sixths rules, then the judgement
 * drawn from zone counts for a setting and for a running process. The judgement tests build their
 * counts by hand instead of classifying readings, so a fault in the zones does not show up as a
 * wrong judgement.
 */
#include "statistics/pre_control.h"

#include <gtest/gtest.h>

namespace spc {
namespace {

constexpr PreControlZone kRed = PreControlZone::kRed;
constexpr PreControlZone kYellow = PreControlZone::kYellow;
constexpr PreControlZone kGreen = PreControlZone::kGreen;

struct ZoneCase {
  Sides sides;
  double lower;
  double upper;
  double reading;
  // Empty when the rule gives no zone, as for Sides::kUnknown.
  std::optional<PreControlZone> zone;
};

TEST(PreControlZoneTest, ReadingsOnALimitAreYellowAndOnAPreControlLineGreen) {
  const ZoneCase cases[] = {
      {Sides::kBoth, 10, 20, 10, kYellow},
      {Sides::kBoth, 10, 20, 12.5, kGreen},
      {Sides::kBoth, 10, 20, 15, kGreen},
      {Sides::kBoth, 10, 20, 17.5, kGreen},
      {Sides::kBoth, 10, 20, 17.6, kYellow},
      {Sides::kBoth, 10, 20, 20, kYellow},
      {Sides::kBoth, 10, 20, 20.001, kRed},
      {Sides::kBoth, 10, 20, 9.999, kRed},
      // Upper-only green runs up to the middle of the tolerance, and has no lower test.
      {Sides::kUpperOnly, 0, 10, -3, kGreen},
      {Sides::kUpperOnly, 0, 10, 5, kGreen},
      {Sides::kUpperOnly, 0, 10, 5.01, kYellow},
      {Sides::kUpperOnly, 0, 10, 10, kYellow},
      {Sides::kUpperOnly, 0, 10, 10.01, kRed},
      {Sides::kLowerOnly, 10, 20, 9.99, kRed},
      {Sides::kLowerOnly, 10, 20, 10, kYellow},
      {Sides::kLowerOnly, 10, 20, 12.5, kGreen},
      {Sides::kLowerOnly, 10, 20, 25, kGreen},
      {Sides::kUnknown, 10, 20, 15, std::nullopt},
      // A zero tolerance is green only on its limit; crossed limits make every reading red.
      {Sides::kBoth, 5, 5, 5, kGreen},
      {Sides::kBoth, 5, 5, 5.01, kRed},
      {Sides::kBoth, 20, 10, 15, kRed},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(ZoneOf(c.reading, {.tolerance = {c.lower, c.upper, c.sides}}), c.zone)
        << IndicatorOf(c.sides).toStdString() << " " << c.reading;
  }
}

// With limits 0 and 6 a quarter is 1.5 and a sixth is 1. Green runs from the lower quarter line,
// 1.5, to the fourth sixth, 4, so 4.2 is yellow although it lies below the upper quarter line at
// 4.5.
TEST(PreControlZoneTest, TheSixthsVariantIsGreenInsideTheQuartersUpToTheFourthSixth) {
  const PreControlRule rule{.tolerance = {0, 6, Sides::kBoth}, .sixths = true};
  EXPECT_EQ(ZoneOf(1.5, rule), kGreen);
  EXPECT_EQ(ZoneOf(4, rule), kGreen);
  EXPECT_EQ(ZoneOf(4.2, rule), kYellow);
  EXPECT_EQ(ZoneOf(4.6, rule), kYellow);
  EXPECT_EQ(ZoneOf(6.1, rule), kRed);
  // One-sided rules keep their own zones.
  EXPECT_EQ(ZoneOf(4.2, {.tolerance = {0, 6, Sides::kLowerOnly}, .sixths = true}), kGreen);

  // A two-reading setting is green in the middle third, both of its lines included.
  PreControlRule two = rule;
  // The copy keeps the sixths flag, so only the setting count moves the lower line, from 1.5 to 2:
  // 1.9 turns yellow.
  two.setting_count = 2;
  EXPECT_EQ(ZoneOf(1.9, two), kYellow);
  EXPECT_EQ(ZoneOf(2, two), kGreen);
  EXPECT_EQ(ZoneOf(3, two), kGreen);
  EXPECT_EQ(ZoneOf(4, two), kGreen);
  EXPECT_EQ(ZoneOf(4.1, two), kYellow);

  // Sixths that round to nothing are taken exactly: the fourth lies at 0.000667.
  const PreControlRule tiny{.tolerance = {0, 0.001, Sides::kBoth}, .sixths = true};
  EXPECT_EQ(ZoneOf(0.0005, tiny), kGreen);
  // 0.0007 is still below the upper quarter line at 0.00075, so only the exact fourth sixth can
  // make it yellow.
  EXPECT_EQ(ZoneOf(0.0007, tiny), kYellow);
}

PreControlZoneCounts Counts(int red, int yellow, int green) {
  return {.RedCount = red, .YellowCount = yellow, .GreenCount = green};
}

// Red outranks yellow: one red with three yellows says Stop, not Adjust. A single yellow spoils
// even five greens and asks for a repeat, while four or six greens alone give no judgement.
TEST(PreControlJudgementTest, ASettingNeedsExactlyFiveGreensAndNothingElse) {
  struct Case {
    PreControlZoneCounts counts;
    const char* caption;  // Nothing judged when null.
    bool approved;
  };
  const Case cases[] = {
      {Counts(1, 3, 0), "Stop", false},   {Counts(0, 1, 5), "Repeat Setting", false},
      {Counts(0, 2, 0), "Adjust", false}, {Counts(0, 0, 5), "Setting Approved", true},
      {Counts(0, 0, 4), nullptr, false},  {Counts(0, 0, 6), nullptr, false},
  };
  for (const Case& c : cases) {
    const std::optional<PreControlJudgement> judgement = JudgeSetting(c.counts);
    // Past this check the judgement and the expected caption are both present or both absent, so
    // the one test below guards the use of either.
    ASSERT_EQ(judgement.has_value(), c.caption != nullptr) << c.counts.GreenCount;
    if (!judgement) continue;
    EXPECT_STREQ(judgement->caption, c.caption);
    EXPECT_EQ(judgement->approved, c.approved);
  }
}

// One yellow alone gives no judgement, but with a green beside it the process continues. A red
// stops the process even among four greens.
TEST(PreControlJudgementTest, TwoOrMoreYellowsAdjustARunningProcess) {
  EXPECT_FALSE(JudgeRun(Counts(0, 1, 0)));
  EXPECT_STREQ(JudgeRun(Counts(1, 0, 4))->caption, "Stop The Process");
  EXPECT_STREQ(JudgeRun(Counts(0, 2, 3))->caption, "Adjust the process");
  const std::optional<PreControlJudgement> three = JudgeRun(Counts(0, 3, 1));
  EXPECT_STREQ(three->caption, "Adjust the process");
  EXPECT_FALSE(three->approved);
  const std::optional<PreControlJudgement> green = JudgeRun(Counts(0, 1, 1));
  EXPECT_STREQ(green->caption, "Continue");
  EXPECT_TRUE(green->approved);
}

}  // namespace
}  // namespace spc
