#include "limits/short_term_capability.h"

#include <gtest/gtest.h>

#include <vector>

namespace spc {
namespace {

// Readings and samples as a load leaves them.
struct Loaded {
  std::vector<std::optional<double>> readings;
  std::vector<int> sample_nos;
  std::vector<WrittenSample> samples;

  void Written(int sample_no, std::vector<double> values) {
    double low = values.front();
    double high = values.front();
    double sum = 0;
    for (const double value : values) {
      Add(sample_no, value);
      low = std::min(low, value);
      high = std::max(high, value);
      sum += value;
    }
    samples.push_back({sample_no, sum / static_cast<double>(values.size()), high - low});
  }
  void Add(int sample_no, double value) {
    readings.push_back(value);
    sample_nos.push_back(sample_no);
  }
  ShortTermData Data(int sample_in_progress, int sample_size) const {
    return {readings,
            sample_nos,
            samples,
            sample_in_progress,
            sample_size,
            3,
            Tolerance{6, 16, Sides::kBoth},
            1.128};
  }
};

TEST(ShortTermCapabilityTest, ALongSampleInProgressAloneGivesPpk) {
  Loaded loaded;
  loaded.Written(1, {0, 20});
  loaded.Add(2, 0);  // Beyond the last 30 readings.
  for (int pair = 0; pair < 15; ++pair) {
    loaded.Add(2, 9);
    loaded.Add(2, 11);
  }
  // Mean 10, s = sqrt(30 / 29) = 1.017, Ppk = 4 / 3.051.
  const auto ppk = PpkForLastSpecifiedReadings(loaded.Data(2, 2));
  EXPECT_EQ(ppk.index, 1.311);
  EXPECT_EQ(ppk.Text(), "1.311[30]");
}

TEST(ShortTermCapabilityTest, APendingSampleJoinsTheCpkWindow) {
  Loaded loaded;
  for (int sample = 1; sample <= 25; ++sample) loaded.Written(sample, {9, 11});
  // With the pending sample the window holds it and the 24 newest written ones: R-bar = 52 / 25
  // = 2.08, sigma = 1.844, Cpk = 4 / 5.532.
  const auto cpk = CpkForLastSpecifiedSamples(loaded.Data(26, 2), CompletedSample{10, 4});
  ASSERT_TRUE(cpk);
  EXPECT_EQ(cpk->index, 0.723);
  EXPECT_EQ(cpk->from_sample_no, 2);
  EXPECT_EQ(cpk->Text(), "0.723[25]");
  EXPECT_EQ(CpkForLastSpecifiedSamples(loaded.Data(26, 2))->from_sample_no, 1);
}

// Another system left sample 2's range and sample 3's mean NULL: each is out of its sum and its
// count, so that X-double-bar is 10 and R-bar 48 / 24 = 2; sigma = 2 / 1.128 = 1.773 and Cpk =
// 4 / 5.319.
TEST(ShortTermCapabilityTest, AMissingFigureIsOutOfItsSumAndCount) {
  Loaded loaded;
  for (int sample = 1; sample <= 25; ++sample) loaded.Written(sample, {9, 11});
  loaded.samples[1].range.reset();
  loaded.samples[2].mean.reset();
  const auto cpk = CpkForLastSpecifiedSamples(loaded.Data(26, 2));
  ASSERT_TRUE(cpk);
  EXPECT_EQ(cpk->index, 0.752);
}

TEST(ShortTermCapabilityTest, CpkNeedsReadingsOfWrittenSamples) {
  Loaded loaded;
  loaded.Add(1, 10);
  EXPECT_FALSE(CpkForLastSpecifiedSamples(loaded.Data(1, 2)));
}

}  // namespace
}  // namespace spc
