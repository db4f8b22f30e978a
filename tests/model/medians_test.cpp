#include "model/medians.h"

#include <gmock/gmock.h>

#include "shared/global_settings.h"
#include "support/parameter_records.h"

namespace spc {
namespace {

using testing::ElementsAre;

constexpr ChartConstants kConstants{.d3 = 0, .d4 = 2, .a2_median = 1};

// Sample k (from 0) holds k, k + 0.01, ... by position, so its median is k + 0.01 (size - 1) / 2;
// the written samples have the range 0.01 k.
ParameterRecord Parameter(const char* recalculation, int block, int size, int readings) {
  ParameterRecord parameter = RecalculatedParameter(recalculation, size, block, {9.5, 10.5, 1, 5});
  for (int i = 0; i < readings; ++i) {
    parameter.Readings.emplace_back(i / size + i % size * 0.01);
    parameter.SampleNos.push_back(i / size + 1);
  }
  for (int k = 0; k < readings / size; ++k) {
    parameter.SampleDetails.push_back({.SampleRange = 0.01 * k, .SampleNo = k + 1});
    parameter.SumSampleRange += 0.01 * k;
    ++parameter.SampleFigures.ranges;
  }
  return parameter;
}

TEST(MediansTest, RepeatedBlocksTakeTheBlocksOfTheStoredLimits) {
  // 23 samples of 4 and two readings more: every complete block, samples 1 to 20 with medians
  // 0.015 to 19.015 and ranges 0 to 0.19; with the host's window the last block alone, samples 16
  // to 20 with medians 15.015 to 19.015 and ranges 0.15 to 0.19. The range limits stored stand.
  struct Case {
    bool hosts_window;
    double upper;
    double lower;
  };
  for (const Case& c : {Case{false, 9.61, 9.42}, Case{true, 17.185, 16.845}}) {
    Globals().CalCtrlLimit = c.hosts_window;
    ParameterRecord parameter = Parameter("Y", 5, 4, 94);
    UpdateValuesForMedian(parameter, kConstants);
    Globals().CalCtrlLimit = false;
    ASSERT_EQ(parameter.Medians.size(), 23);
    EXPECT_THAT(parameter.Medians[15], testing::Optional(testing::DoubleEq(15.015)));
    EXPECT_EQ(parameter.UCLMedian, c.upper) << c.hosts_window;
    EXPECT_EQ(parameter.LCLMedian, c.lower) << c.hosts_window;
    EXPECT_EQ(parameter.UCLr, 5);
    EXPECT_EQ(parameter.LCLr, 1);
  }
}

TEST(MediansTest, AnOpenSampleNeverCompletesABlock) {
  // Two samples of 5 and three readings: 2.6 samples, but no block of 3.
  ParameterRecord parameter = Parameter("Y", 3, 5, 13);
  UpdateValuesForMedian(parameter, kConstants);
  EXPECT_THAT(parameter.Medians, ElementsAre(0.02, 1.02));
  EXPECT_EQ(parameter.UCLMedian, 10.5);
  EXPECT_EQ(parameter.LCLMedian, 9.5);
  EXPECT_EQ(parameter.UCLr, 5);
  EXPECT_EQ(parameter.LCLr, 1);
}

TEST(MediansTest, FirstSamplesCountAlsoForABlockOfOne) {
  ParameterRecord parameter = Parameter("N", 1, 3, 7);
  UpdateValuesForMedian(parameter, kConstants);
  EXPECT_THAT(parameter.Medians, ElementsAre(0.01, 1.01));
  EXPECT_EQ(parameter.UCLMedian, 0.01);  // the first sample, with a range of 0
  EXPECT_EQ(parameter.UCLr, 5);
}

TEST(MediansTest, AnyOtherSettingAveragesEveryCompleteSample) {
  ParameterRecord parameter = Parameter("y", 1, 3, 7);
  UpdateValuesForMedian(parameter, kConstants);
  EXPECT_EQ(parameter.UCLMedian, 0.515);  // 0.51 + 0.01 / 2
  EXPECT_EQ(parameter.LCLMedian, 0.505);
}

TEST(MediansTest, TheLimitsAreThoseOfTheSamplesLeftAndTheRangeLimitsStay) {
  // Samples of 4 with the medians k + 0.015 and the ranges 0.01 k.
  struct Case {
    const char* recalculation;
    int block;
    int readings;
    double upper;
  };
  for (const Case& c : {
           Case{"Y", 5, 40, 4.56},   // Two complete blocks, all ten: 4.515 + 0.045.
           Case{"Y", 5, 44, 4.56},   // Eleven samples: the same two blocks.
           Case{"Y", 5, 12, 10.5},   // Fewer samples than a block: the X-bar chart's limits.
           Case{"N", 5, 24, 2.035},  // The first five samples: 2.015 + 0.02.
           Case{"N", 5, 25, 2.035},  // The same with a sample open.
           Case{"N", 5, 12, 10.5},   // The first block is not complete.
           Case{"Y", 0, 40, 4.56},   // No block length: all ten, 4.515 + 0.045.
           Case{"y", 5, 40, 4.56},   // Any other setting.
       }) {
    ParameterRecord parameter = Parameter(c.recalculation, c.block, 4, c.readings);
    parameter.SampleCount = c.readings / 4;
    UpdateValuesForMedian(parameter, kConstants);
    EXPECT_EQ(parameter.Medians.size(), c.readings / 4);
    EXPECT_THAT(parameter.UCLMedian, testing::Optional(testing::DoubleEq(c.upper)))
        << c.recalculation << c.block << c.readings;
    EXPECT_EQ(parameter.UCLr, 5);
  }
}

// Sample 2 keeps 1 and 1.01, sample 3 none of its readings: each sample has its own median.
TEST(MediansTest, ARowWithoutAValueGivesNothing) {
  ParameterRecord parameter = Parameter("", 0, 3, 9);
  for (const int i : {5, 6, 7, 8}) parameter.Readings[i].reset();
  UpdateValuesForMedian(parameter, kConstants);
  EXPECT_THAT(parameter.Medians, ElementsAre(0.01, 1.005, std::nullopt));
}

}  // namespace
}  // namespace spc
