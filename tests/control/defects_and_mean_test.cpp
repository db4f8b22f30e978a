#include "control/defects_and_mean.h"

#include <gmock/gmock.h>

#include <QLocale>

#include "support/decimal_comma.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class MeanCaptionTest : public SandboxTest, public AtEitherStation {};
AT_POINT_AND_COMMA_STATIONS(MeanCaptionTest);

TEST_P(MeanCaptionTest, ShowsFourDecimalsWhenItHasAny) {
  const std::vector<std::pair<double, const char*>> cases = {
      {12.5, "12.5000"},    {1.5, "1.5000"},       {12.34, "12.3400"}, {12.345, "12.3450"},
      {12.3456, "12.3456"}, {12.34567, "12.3457"}, {12, "12."}};
  for (const auto& [mean, caption] : cases) {
    EXPECT_EQ(MeanCaption(mean), WrittenAt(GetParam(), caption)) << mean;
  }
}

// Two samples with the ranges 2 and 4 and readings whose mean is 11.
struct DefectsTest : testing::Test {
  DefectsTest() {
    stored.samples = {{1, 2.0}, {2, 4.0}};
    for (const double reading : {10.0, 12.0, 9.0, 13.0}) {
      stored.readings.push_back({reading < 11 ? 1 : 2, reading, true, true});
    }
    statistics.Mean = 10.5;
    statistics.StdDev = 0.5;
    statistics.USLValue = 14;
    statistics.LSLValue = 8;
  }

  std::optional<DefectsAndMean> Shown(double dpm, double d2 = 2) {
    return DisplayDPMMean(
        statistics, parameter, stored, d2,
        [&](std::optional<float>, std::optional<float>, double mean, double sigma) {
          asked = {mean, sigma};
          return dpm;
        });
  }

  HistogramStatistics statistics;
  ParameterRecord parameter{.CentPercentInspInd = "N"};
  StoredReadings stored;
  std::pair<double, double> asked;
};

TEST_F(DefectsTest, ASampledParameterEstimatesByTheMeanRange) {
  const auto shown = Shown(234.6);
  ASSERT_TRUE(shown);
  EXPECT_EQ(asked, std::pair(10.5, 1.5));  // The histogram's mean, R-bar 3 over d2 2.
  EXPECT_EQ(shown->DPMCaption, "235");
  EXPECT_EQ(shown->Mean, 11);
  EXPECT_EQ(shown->MeanCaption, "11.");
  EXPECT_EQ(shown->NoOfReadings, 4);
}

TEST_F(DefectsTest, FullInspectionTakesTheHistogramsDeviation) {
  parameter.CentPercentInspInd = "Y";
  EXPECT_EQ(Shown(0.3)->DPMCaption, "0");
  EXPECT_EQ(asked.second, 0.5);
}

TEST_F(DefectsTest, TheWindowOfLastSamplesAppliesWheneverThereIsOne) {
  parameter.CpkPpkLastSamples = 1;
  const auto shown = Shown(0);
  EXPECT_EQ(asked.second, 2);  // Sample 2 alone.
  EXPECT_EQ(shown->Mean, 12.5);
  stored.samples.clear();
  EXPECT_FALSE(Shown(0));  // No sample in the window: the panel stays as it is.
}

// Another system left sample 2's range out: R-bar is sample 1's range alone, 2 over d2 2.
TEST_F(DefectsTest, ASampleWithoutItsRangeCountsInNeitherSumNorCount) {
  stored.samples[1].SampleRange.reset();
  Shown(0);
  EXPECT_EQ(asked.second, 1);
}

// The sample size has no d2: there is no sigma to estimate the defects by, which is no fault.
TEST_F(DefectsTest, WithoutD2ThereIsNoSigma) {
  const auto shown = Shown(0, 0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(asked.second, 0);
  EXPECT_EQ(shown->Sigma, 0);
  EXPECT_EQ(shown->DPMCaption, "0");
  EXPECT_EQ(shown->Mean, 11);
}

}  // namespace
}  // namespace spc
