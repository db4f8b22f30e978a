#include <gmock/gmock.h>

#include "trends/run_counters.h"
#include "trends/zone_rules.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct WalkCase {
  const char* name;
  std::vector<std::optional<double>> values;  // Oldest first.
  Walk walk;
  int counter;
  int expected;
};

class WalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, CountsTheNewestRunButNeverMoreThanTheStoredCounter) {
  const WalkCase& walk = GetParam();
  EXPECT_EQ(WalkBack(walk.values, walk.walk, 10, walk.counter), walk.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WalkTest,
    testing::Values(
        WalkCase{"FiveRisesCappedAtTheCounter", {1, 2, 3, 4, 5, 6}, Walk::kRising, 3, 3},
        WalkCase{"TwoRises", {5, 3, 4, 5}, Walk::kRising, 3, 3},
        WalkCase{"OneRise", {5, 3, 4}, Walk::kRising, 3, 2},
        WalkCase{"NewestEqualsThePrevious", {1, 2, 3, 3}, Walk::kRising, 3, 0},
        WalkCase{"NewestIsMissing", {1, 2, std::nullopt}, Walk::kRising, 3, 0},
        WalkCase{"Falls", {9, 8, 7}, Walk::kFalling, 5, 3},
        WalkCase{"OneSample", {1}, Walk::kRising, 3, 0},
        WalkCase{"SevenAboveCappedAtFive", {11, 11, 11, 11, 11, 11, 11}, Walk::kAbove, 5, 5},
        WalkCase{"ThirdNewestOnTheCentre", {11, 11, 10, 11, 11}, Walk::kAbove, 5, 2},
        WalkCase{"Below", {9, 11, 9, 9}, Walk::kBelow, 5, 2}),
    [](const auto& info) { return info.param.name; });

std::vector<JudgedSample> RangesOf(const std::vector<double>& ranges) {
  std::vector<JudgedSample> samples;
  for (const double range : ranges) {
    samples.push_back({static_cast<int>(samples.size()) + 1, 10, range, "M1"});
  }
  return samples;
}

TrendSettings SwitchedOn(std::initializer_list<Switch> switches) {
  TrendSettings settings;
  for (const Switch which : switches) settings.switches[static_cast<size_t>(which)] = "Y";
  return settings;
}

// Ranges 0 to 6: centre 3, sigma 1.
constexpr ControlBand kRanges{6, 0};

TEST(ZoneRangeTest, ThreeInARowAboveOneSigmaMustBeUnbroken) {
  const TrendSettings settings = SwitchedOn({Switch::kZoneBRange});
  const std::vector<double> older(8, 3);
  std::vector<double> broken = older;
  broken.insert(broken.end(), {4, 3.5, 4, 4});
  EXPECT_THAT(ZoneTrends(RunValue::kRange, RangesOf(broken), kRanges, 2, settings), IsEmpty());
  std::vector<double> run = older;
  run.insert(run.end(), {3.5, 4, 4, 4});
  EXPECT_THAT(ZoneTrends(RunValue::kRange, RangesOf(run), kRanges, 2, settings), ElementsAre(22));
}

TEST(ZoneRangeTest, TwoRulesRaisedOnOneSampleComeInTheOrderRaised) {
  const TrendSettings settings = SwitchedOn({Switch::kZoneARange, Switch::kZoneBRange});
  // The last three reach centre + sigma, the last two centre + 2 sigma.
  EXPECT_THAT(
      ZoneTrends(RunValue::kRange, RangesOf({3, 3, 3, 3, 3, 3, 3, 4, 5, 5}), kRanges, 2, settings),
      ElementsAre(22, 24));
}

TEST(ZoneMeanTest, LinesRoundedToThePrecisionCanMeetAtTheCentre) {
  // Sigma 0.002: every line rounds to 10.00, so a mean of 10 reaches each of them.
  const ControlBand band{10.006, 9.994};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(ZoneLine(band, k, 2), 10.0) << k;
  std::vector<JudgedSample> samples = {{1, 10, 1, "M1"}, {2, 10, 1, "M1"}};
  EXPECT_THAT(ZoneTrends(RunValue::kMean, samples, band, 2, SwitchedOn({Switch::kZoneAMean})),
              ElementsAre(18, 19));
}

TEST(MiddleThirdTest, TwoThirdsOfTheSampleCountMustLieInside) {
  const TrendSettings settings = SwitchedOn({Switch::kMiddleThirdMean});
  const ControlBand means{13, 7};
  std::vector<JudgedSample> samples(8, {0, 10, 1, "M1"});
  samples[0].XBar = samples[1].XBar = 12;
  EXPECT_EQ(MiddleThirdTrend(samples, means, kRanges, 2, 9, settings), kMeanMiddleThirdTrend);
  // Five samples of nine taken cannot reach six.
  samples.resize(5);
  EXPECT_EQ(MiddleThirdTrend(samples, means, kRanges, 2, 9, settings), std::nullopt);
  samples.resize(3);
  EXPECT_EQ(MiddleThirdTrend(samples, means, kRanges, 2, 3, settings), std::nullopt);
}

}  // namespace
}  // namespace spc
