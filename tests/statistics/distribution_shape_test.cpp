#include "statistics/distribution_shape.h"

#include <gtest/gtest.h>

#include <cmath>

#include "normality_data.h"

namespace spc {
namespace {

TEST(DistributionShapeTest, SkewnessAndKurtosisAgreeWithHandAndIndependentValues) {
  // By hand: z = (-3, -2, -1, 0, 6) / sqrt(12.5); 5/12 * 180 / 44.19 = 1.697.
  const std::vector<double> by_hand = {1, 2, 3, 4, 10};
  EXPECT_DOUBLE_EQ(SampleSkewness(by_hand, 4, std::sqrt(12.5), 3), 1.697);
  EXPECT_DOUBLE_EQ(SampleExcessKurtosis(by_hand, 4, std::sqrt(12.5), 3), 3.152);
  // Worked apart with the same formulas in double precision, about each set's own mean and
  // standard deviation: -0.0773039 and 0.1159608; 2.0401265 and 3.8903249.
  EXPECT_DOUBLE_EQ(SampleSkewness(kNearlyNormal, 10.005, 0.1959457497423847, 6), -0.077304);
  EXPECT_DOUBLE_EQ(SampleExcessKurtosis(kNearlyNormal, 10.005, 0.1959457497423847, 6), 0.115961);
  EXPECT_DOUBLE_EQ(SampleSkewness(kSkewed, 2.4, 1.8538721922676218, 6), 2.040126);
  EXPECT_DOUBLE_EQ(SampleExcessKurtosis(kSkewed, 2.4, 1.8538721922676218, 6), 3.890325);
}

TEST(DistributionShapeTest, TooFewReadingsAndNoSpreadLeaveFiniteFigures) {
  const std::vector<double> two = {1, 3};
  const std::vector<double> three = {1, 2, 6};
  EXPECT_EQ(SampleSkewness(two, 2, 1, 3), 0);
  EXPECT_EQ(SampleExcessKurtosis(three, 3, 1, 3), 0);
  EXPECT_EQ(SampleSkewness({}, 0, 0, 3), 0);
  // Identical readings: only the count term is left, -3 * 16 / 6.
  const std::vector<double> same = {5, 5, 5, 5, 5};
  EXPECT_EQ(SampleSkewness(same, 5, 0, 3), 0);
  EXPECT_EQ(SampleExcessKurtosis(same, 5, 0, 3), -8);
}

TEST(DistributionShapeTest, BandsAreClosedAwayFromTheMean) {
  const std::vector<double> by_hand = {1, 2, 3, 4, 10};
  const SigmaBands bands = SigmaBandsOf(by_hand, 4, std::sqrt(12.5), 2);
  EXPECT_EQ(bands.plus1, 0);
  EXPECT_EQ(bands.plus2, 20);
  EXPECT_EQ(bands.minus1, 60);  // 4 is the mean and lies in no band.
  EXPECT_EQ(bands.plus3 + bands.minus2 + bands.minus3, 0);
  // On a band's edge a reading counts in the band nearer the mean.
  const std::vector<double> edges = {11, 9, 12, 8, 13, 7};
  const SigmaBands on_edges = SigmaBandsOf(edges, 10, 1, 2);
  for (const double share : {on_edges.plus1, on_edges.plus2, on_edges.plus3, on_edges.minus1,
                             on_edges.minus2, on_edges.minus3}) {
    EXPECT_DOUBLE_EQ(share, 16.67);
  }
  EXPECT_EQ(SigmaBandsOf({}, 0, 1, 2).plus1, 0);
}

}  // namespace
}  // namespace spc
