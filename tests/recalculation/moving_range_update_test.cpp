#include "recalculation/moving_range_update.h"

#include <gmock/gmock.h>

#include "support/parameter_records.h"

namespace spc {
namespace {

using testing::ElementsAre;

constexpr ChartConstants kConstants{.d3 = 0, .d4 = 3.267, .e2 = 2.66};

// Stored limits 1 and 2 for the individuals, 3 and 4 for the moving ranges.
ParameterRecord Parameter(const char* mode, int size, int block) {
  return RecalculatedParameter(mode, size, block, {1, 2, 3, 4});
}

// Adds the reading and its moving range as the reading road does, then updates.
void Add(ParameterRecord& parameter, double reading) {
  parameter.Readings.emplace_back(reading);
  UpdateValuesForXMR(parameter, kConstants);
}

struct Limits {
  std::optional<double> lcl_x, ucl_x, lcl_mr, ucl_mr;
  bool operator==(const Limits&) const = default;
};

Limits LimitsOf(const ParameterRecord& p) { return {p.LCLx, p.UCLx, p.LCLmr, p.UCLmr}; }

TEST(MovingRangeUpdateTest, RepeatedBlocksFollowTheLastSamplesAndKeepThemInBetween) {
  ParameterRecord parameter = Parameter("Y", 1, 3);
  Add(parameter, 10);
  EXPECT_EQ(LimitsOf(parameter), (Limits{1, 2, 3, 4}));  // Stored, before a block is complete.
  Add(parameter, 12);
  Add(parameter, 11);
  // The first range counts as 0 and the sum of 3 is divided by three readings: MR-bar 1.
  EXPECT_THAT(parameter.MovingRanges, ElementsAre(0, 2, 1));
  EXPECT_EQ(LimitsOf(parameter), (Limits{8.34, 13.66, 0, 3.267}));
  Add(parameter, 15);
  Add(parameter, 14);
  EXPECT_EQ(LimitsOf(parameter), (Limits{8.34, 13.66, 0, 3.267}));
  // Readings 3 to 5 with the range 4 from the reading before them: MR-bar 2, mean 14.
  Add(parameter, 13);
  EXPECT_EQ(LimitsOf(parameter), (Limits{8.68, 19.32, 0, 6.534}));
}

TEST(MovingRangeUpdateTest, FirstSamplesGiveTheSameLimitsAgainAtEachBlock) {
  ParameterRecord parameter = Parameter("N", 1, 3);
  for (const double reading : {10, 12, 11, 15, 14, 13}) Add(parameter, reading);
  EXPECT_EQ(LimitsOf(parameter), (Limits{8.34, 13.66, 0, 3.267}));
}

TEST(MovingRangeUpdateTest, TheRecalculationSettingChoosesTheAction) {
  struct Case {
    const char* mode;
    int size;
    int block;
    int readings;
    bool stored;  // Otherwise the limits are kept as they were.
  };
  const std::vector<Case> cases = {
      {"Y", 1, 3, 2, true}, {"Y", 5, 2, 7, false},  {"N", 5, 2, 7, true},
      {"N", 1, 0, 4, true}, {"Y", 1, 0, 4, false},  // No block: no boundary, no failure.
      {"", 1, 3, 3, false}, {"Y", 1, -1, 3, false},
  };
  for (const Case& c : cases) {
    ParameterRecord parameter = Parameter(c.mode, c.size, c.block);
    parameter.LCLx = parameter.UCLx = parameter.LCLmr = parameter.UCLmr = 9;
    for (int i = 0; i < c.readings; ++i) parameter.Readings.emplace_back(10 + i);
    UpdateValuesForXMR(parameter, kConstants);
    EXPECT_EQ(LimitsOf(parameter), (c.stored ? Limits{1, 2, 3, 4} : Limits{9, 9, 9, 9}))
        << c.mode << " " << c.size << " " << c.block << " " << c.readings;
    EXPECT_DOUBLE_EQ(parameter.MovingRanges.back(), 1);
  }
}

TEST(MovingRangeUpdateTest, LimitsComeFromTheRoundedMovingRange) {
  // MR-bar 3.78 / 3 = 1.26 rounds to 1.3 first, so the upper limit is 4.2471, shown as 4.2.
  ParameterRecord parameter = Parameter("Y", 3, 1);
  parameter.PrecisionInd = 0;
  parameter.Readings = {10.0, 11.26, 12.52};
  parameter.MovingRanges = {1.26, 1.26, 0};
  UpdateValuesForXMR(parameter, kConstants);
  EXPECT_THAT(parameter.UCLmr, testing::Optional(testing::DoubleEq(4.2)));
}

TEST(MovingRangeUpdateTest, ASampleSizeOfZeroStoresTheRangeAndKeepsTheLimits) {
  ParameterRecord parameter = Parameter("Y", 0, 1);
  parameter.LCLx = 9;
  parameter.Readings = {10.0, 12.5};
  UpdateValuesForXMR(parameter, kConstants);
  EXPECT_THAT(parameter.MovingRanges, ElementsAre(0, 2.5));
  EXPECT_EQ(parameter.LCLx, 9);
  parameter.Readings.clear();
  UpdateValuesForXMR(parameter, kConstants);  // Nothing to do without readings.
  EXPECT_TRUE(parameter.MovingRanges.empty());
}

}  // namespace
}  // namespace spc
