#include <gmock/gmock.h>

#include "model/readings_loader.h"
#include "support/parameter_records.h"

namespace spc {
namespace {

constexpr ChartConstants kConstants{.d3 = 0, .d4 = 2, .e2 = 1};

// Readings 0, 1, 2, ... so that each moving range is 1, and a window from position a of w
// readings has the mean a + (w - 1) / 2.
ParameterRecord Parameter(const char* recalculation, int block, int sample_size, int readings) {
  ParameterRecord parameter =
      RecalculatedParameter(recalculation, sample_size, block, {40, 50, 1, 5});
  parameter.MRBar = 9;
  for (int i = 0; i < readings; ++i) parameter.Readings.emplace_back(i);
  return parameter;
}

struct WindowCase {
  const char* recalculation;
  int block;
  int readings;
  double mr_bar;
  double ucl_x;
  double lcl_x;
  double ucl_mr;
};

class IndividualsLimitsTest : public testing::TestWithParam<WindowCase> {};

TEST_P(IndividualsLimitsTest, ComeFromTheWindowOfTheRecalculationSetting) {
  const WindowCase& window = GetParam();
  ParameterRecord parameter = Parameter(window.recalculation, window.block, 5, window.readings);
  UpdateIndividualsLimits(parameter, kConstants);
  EXPECT_EQ(parameter.MRBar, window.mr_bar);
  EXPECT_EQ(parameter.UCLx, window.ucl_x);
  EXPECT_EQ(parameter.LCLx, window.lcl_x);
  EXPECT_EQ(parameter.UCLmr, window.ucl_mr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, IndividualsLimitsTest,
    testing::Values(
        // Blocks of 3 samples of 5. Fewer than one sample: all readings, mean 1, MR-bar 2 / 3.
        WindowCase{"Y", 3, 3, 0.667, 1.667, 0.333, 1.334},
        // Some samples, but fewer than a block: the stored limits, and MR-bar as it was.
        WindowCase{"Y", 3, 12, 9, 50, 40, 5},
        // The first block, positions 0 to 14: mean 7, MR-bar 14 / 15.
        WindowCase{"Y", 3, 23, 0.933, 7.933, 6.067, 1.866},
        // The second block, 15 to 29, whose first range links it to position 14.
        WindowCase{"Y", 3, 30, 1, 23, 21, 2},
        // Once over the first 2 samples, positions 0 to 9, also while a third is open.
        WindowCase{"N", 2, 10, 0.9, 5.4, 3.6, 1.8}, WindowCase{"N", 2, 12, 0.9, 5.4, 3.6, 1.8},
        // Too few samples: MR-bar of all readings, and the stored limits.
        WindowCase{"N", 2, 7, 0.857, 50, 40, 5},
        // Any other setting: all readings, mean 1.5, MR-bar 3 / 4.
        WindowCase{"", 2, 4, 0.75, 2.25, 0.75, 1.5}, WindowCase{"y", 2, 4, 0.75, 2.25, 0.75, 1.5}));

TEST(IndividualsLimitsTest, AWindowWithoutValuesChangesNothing) {
  ParameterRecord parameter = Parameter("", 0, 1, 0);
  parameter.Readings = {std::nullopt, std::nullopt};
  UpdateIndividualsLimits(parameter, kConstants);
  EXPECT_EQ(parameter.MRBar, 9);
  EXPECT_EQ(parameter.UCLx, std::nullopt);
}

}  // namespace
}  // namespace spc
