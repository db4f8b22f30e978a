/*
 * Checks the capability indices taken over a parameter's last few samples, and the status colours
 * chosen from a mean and its indices. The samples and the calculation method are stored in the
 * database first, then a request names the window and the tolerance. The results are compared with
 * figures worked by hand.
 */
#include "limits/last_sample_capability.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::IsEmpty;
using LastSampleCapabilityTest = DatabaseTest;

const ParameterKey kKey{1, "P"};
const Tolerance kTolerance{6, 16, Sides::kBoth};

// The current indices are all 9, a value no calculation here yields, so a 9 in a result shows that
// they were handed back.
LastSampleRequest LastTwo(int sample_count, int sample_size = 3) {
  return {.sample_count = sample_count,
          .last_samples = 2,
          .current = {9, 9, 9, 9},
          .tolerance = kTolerance,
          .precision = 2,
          .sample_size = sample_size};
}

// An old sample far off, then (9, 10, 11) and (10, 11, 12): X-double-bar 10.5, R-bar 2 and a
// deviation of 1.0488 over the last two.
JobFixture ThreeSamples() {
  JobFixture job(kKey);
  // With the first sample in the window the mean would be 22 / 3 = 7.33, so a window one sample
  // too wide changes the indices.
  job.Sample({1, 1, 1}).Sample({9, 10, 11}).Sample({10, 11, 12});
  return job;
}

TEST_F(LastSampleCapabilityTest, IndicesOverTheLastSamples) {
  ThreeSamples().Parameter({{"CpkCalcFlag", "RBARBYD2"}});
  ChartConstants constants;
  // The mean lies nearer the lower limit, 4.5 away against 5.5, so Cpk is 4.5 / (3 x 1.1813) while
  // Cp is 10 / (6 x 1.1813).
  const auto result = CalculateLastSampleNo(kKey, LastTwo(3), constants);
  // sigma = 2 / 1.693: Cp 1.41, Cpk 1.27; s = 1.0488: Pp 1.59, Ppk 1.43.
  EXPECT_EQ(result.indices, (CapabilityIndices{1.41, 1.27, 1.59, 1.43}));
  EXPECT_EQ(result.max_sample_no, 3);
  EXPECT_EQ(constants.d2, 1.693);
}

// The last two that count are 2 and 4, as if sample 3 had never been taken.
TEST_F(LastSampleCapabilityTest, TheLastSamplesLeaveOutHomogenisedOnes) {
  JobFixture job(kKey);
  job.Sample({1, 1, 1}).Sample({9, 10, 11}).Sample({5, 5, 5}).Sample({10, 11, 12}).Homogenise(3);
  job.Parameter({{"CpkCalcFlag", "RBARBYD2"}});
  ChartConstants constants;
  // The count is 3, without the homogenised sample, though the highest number is 4. Taking numbers
  // 3 and 4 as the window would leave sample 4 alone, with a mean of 11.
  const auto result = CalculateLastSampleNo(kKey, LastTwo(3), constants);
  EXPECT_EQ(result.indices, (CapabilityIndices{1.41, 1.27, 1.59, 1.43}));
  EXPECT_EQ(result.max_sample_no, 4);
}

TEST_F(LastSampleCapabilityTest, TheReadingsDeviationServesOtherMethods) {
  // The method's name is matched by case, so this one is not the range method: Cp becomes 10 / (6
  // x 1.0488) = 1.59, the same as Pp.
  ThreeSamples().Parameter({{"CpkCalcFlag", "rbarbyd2"}});
  ChartConstants constants;
  EXPECT_EQ(CalculateLastSampleNo(kKey, LastTwo(3), constants).indices,
            (CapabilityIndices{1.59, 1.43, 1.59, 1.43}));
}

TEST_F(LastSampleCapabilityTest, TheCurrentIndicesStandInForAWindowOfAllSamples) {
  ThreeSamples();
  ChartConstants constants;
  // Two samples are no more than the window of two, and a count of 0 is treated alike. The highest
  // number is still 3, as it comes from the stored samples and not from the count.
  for (const int sample_count : {2, 0}) {
    auto request = LastTwo(sample_count);
    const auto result = CalculateLastSampleNo(kKey, request, constants);
    EXPECT_EQ(result.indices, request.current);
    EXPECT_EQ(result.max_sample_no, 3);
  }
  auto all = LastTwo(3);
  all.last_samples = 0;
  EXPECT_EQ(CalculateLastSampleNo(kKey, all, constants).indices, all.current);
}

// There is no sigma from the ranges: that is no fault to report.
TEST_F(LastSampleCapabilityTest, WithoutD2ShortTermIndicesAreZero) {
  ThreeSamples().Parameter({{"CpkCalcFlag", "RBARBYD2"}});
  ChartConstants constants;  // A sample size of 1 loads none.
  // Only Cp and Cpk need d2; Pp and Ppk rest on the readings' deviation and keep their values.
  const auto result = CalculateLastSampleNo(kKey, LastTwo(3, 1), constants);
  EXPECT_EQ(result.indices, (CapabilityIndices{0, 0, 1.59, 1.43}));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(LastSampleCapabilityTest, HomogenisedReadingsLeaveTheDeviation) {
  ThreeSamples();
  Execute(
      Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 3 and "
          "ReadingSerialNo = 3"));
  // 9, 10, 11, 10, 11: mean 10.2, squares 1.44 + 0.04 + 0.64 + 0.04 + 0.64 = 2.8, over 4.
  EXPECT_NEAR(StdDeviationForLastSampleNo(kKey, {2, 3}), std::sqrt(0.7), 1e-12);
}

TEST_F(LastSampleCapabilityTest, MeanOfTheLastSampleThatCounts) {
  // Without samples the mean is 0; with sample 3 homogenised it is that of sample 2.
  EXPECT_EQ(XBarValue(kKey), 0);
  ThreeSamples().Homogenise(3);
  EXPECT_EQ(XBarValue(kKey), 10);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(LastSampleCapabilityTest, StatusColours) {
  struct Case {
    double xbar;
    double cpk;
    const char* mode;
    double cpk_limit;
    const char* colour;
  };
  // Control limits 9 to 11; Ppk 2 throughout.
  const Case cases[] = {
      {10, 1.5, "Cpk", 0, "B"},  {12, 1.5, "Cpk", 0, "R"},    {11, 1.7, "Cpk", 0, "G"},
      {8.9, 1.7, "Cpk", 0, "Y"}, {10, 1.5, "Cpk", 1.33, "G"}, {10, 1.5, "Ppk", 0, "G"},
      {10, 1.5, "cpk", 0, ""},
  };
  // A mean on a control limit is still inside: 11 gives G, 8.9 gives Y. A limit of 0 selects a
  // default that 1.5 misses and 1.7 meets, and the mode is matched by case.
  for (const auto& c : cases) {
    EXPECT_EQ(StatusColour(c.xbar, 9, 11, c.cpk, 2, c.mode, c.cpk_limit, 0), c.colour)
        << c.xbar << " " << c.cpk << " " << c.mode;
  }
  // With the mean and both indices 0 the answer is N, although 0 lies below the lower control
  // limit.
  EXPECT_EQ(StatusColour(0, 9, 11, 0, 0, "Cpk", 0, 0), "N");
  EXPECT_EQ(ProcessStatusColor(10, 9, 11, 1.5, 2, "Cpk"), "B");  // No settings: 1.66.
}

}  // namespace
}  // namespace spc
