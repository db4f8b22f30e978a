/*
 * Checks the statistics over plain readings, the filters that choose which readings count, and the
 * totals shown for a window of samples. The data is built in memory, so no database is involved.
 * Stored supplies one irregular set for the filters, while SamplesOfFour builds regular samples
 * whose totals are easy to work out by hand.
 */
#include "recalculation/reading_statistics.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/error.h"
#include "recalculation/reading_counts.h"

namespace spc {
namespace {

const std::vector<double> kSkewed = {1, 2, 3, 4, 10};
// The mean 4, and the deviation from the squares 9 + 4 + 1 + 0 + 36 = 50 divided by n - 1 = 4.
const Standardisation kSkewedSpread{4, std::sqrt(12.5)};

TEST(ReadingStatisticsTest, SkewnessAndKurtosisStandardiseByTheHistogram) {
  // The cubed deviations sum to 180, and 180 / 12.5^1.5 * 5 / (4 * 3) is 1.697. For the kurtosis
  // the fourth powers sum to 1394, and 1394 / 12.5^2 * 30 / 24 - 8 is 3.152.
  EXPECT_DOUBLE_EQ(CalculateSkewness(kSkewed, kSkewedSpread, 3), 1.697);
  EXPECT_DOUBLE_EQ(CalculateKurtosis(kSkewed, kSkewedSpread, 3), 3.152);
  // Here the last argument is the power: (2 - 6) / 2 = -2, whose cube is -8 and fourth power 16.
  EXPECT_DOUBLE_EQ(CalDeviation(2, {6, 2}, 3), -8);
  EXPECT_DOUBLE_EQ(CalDeviation(2, {6, 2}, 4), 16);
}

// The sample formulas divide by n - 2 for the skewness and also by n - 3 for the kurtosis, so two
// and three readings are the largest counts that must give 0 instead of a division by zero.
TEST(ReadingStatisticsTest, TooFewReadingsOrNoSpreadGiveZero) {
  const std::vector<double> none;
  const std::vector<double> three = {1, 2, 3};
  EXPECT_DOUBLE_EQ(CalculateMean(none), 0);
  EXPECT_DOUBLE_EQ(CalculateSkewness(none, kSkewedSpread, 3), 0);
  EXPECT_DOUBLE_EQ(CalculateSkewness({kSkewed.data(), 2}, kSkewedSpread, 3), 0);
  EXPECT_DOUBLE_EQ(CalculateKurtosis(none, kSkewedSpread, 3), 0);
  EXPECT_DOUBLE_EQ(CalculateKurtosis(three, kSkewedSpread, 3), 0);
  EXPECT_DOUBLE_EQ(CalculateKurtosis(kSkewed, {4, 0}, 3), 0);
}

// Sample 1 homogenised; samples 2 and 3 of two readings; sample 4 without a row and with a
// homogenised reading of its own.
StoredReadings Stored() {
  StoredReadings stored;
  stored.readings = {{1, 100.0, false, false}, {1, 100.0, false, false},
                     {2, 1.0, true, true},     {2, 3.0, true, true},
                     {3, 5.0, true, true},     {3, std::nullopt, true, true},
                     {4, 7.0, true, false},    {4, 9.0, false, false}};
  stored.samples = {{2, 2.0}, {3, std::nullopt}};
  return stored;
}

TEST(ReadingStatisticsTest, FiltersSelectByTheReadingsMarkOrItsSamples) {
  const StoredReadings stored = Stored();
  // The reading without a value is left out, and so is the 9, whose own mark is off. kBoth also
  // drops the 7, because sample 4 has no row.
  EXPECT_THAT(SelectReadings(stored, ReadingFilter::kOwnMark, std::nullopt),
              testing::ElementsAre(1, 3, 5, 7));
  EXPECT_THAT(SelectReadings(stored, ReadingFilter::kBoth, std::nullopt),
              testing::ElementsAre(1, 3, 5));
  // A window excludes its first number and includes its last: {2, 4} covers samples 3 and 4.
  EXPECT_THAT(SelectReadings(stored, ReadingFilter::kOwnMark, SampleWindow{2, 4}),
              testing::ElementsAre(5, 7));
  // Only sample 4 lies in this window and kBoth takes nothing from it, so the result is empty and
  // not 0.
  EXPECT_EQ(CalculateStddeviation(stored, ReadingFilter::kBoth, SampleWindow{3, 4}), std::nullopt);
  const WindowCounts all = CountInWindow(stored, std::nullopt);
  EXPECT_EQ(all.SampleCountInWindow, 2);
  EXPECT_EQ(all.ReadingCountInWindow, 4);
}

// Samples of size 4 up to `newest`, and `open` readings of the next sample, or the given sample.
StoredReadings SamplesOfFour(int newest, int open_sample, int open) {
  StoredReadings stored;
  for (int sample_no = 1; sample_no <= newest; ++sample_no) {
    stored.samples.push_back({sample_no, 1.0});
    for (int i = 0; i < 4; ++i) stored.readings.push_back({sample_no, 10.0, true, true});
  }
  // The open readings carry their own mark but not the sample's, as for a sample that has no row
  // yet.
  for (int i = 0; i < open; ++i) stored.readings.push_back({open_sample, 10.0, true, false});
  return stored;
}

// In the first case samples 8 to 12 give 20 readings and the open sample 13 adds 2, making 22.
TEST(ReadingCountsTest, TheWindowCountsItsSamplesAndTheSampleBeingFilled) {
  struct Case {
    const char* name;
    StoredReadings stored;
    std::optional<SampleWindow> window;
    int expected;
  };
  const std::vector<Case> cases = {
      {"two readings in sample 13", SamplesOfFour(12, 13, 2), SampleWindow{7, 12}, 22},
      {"sample 12 complete", SamplesOfFour(12, 13, 0), SampleWindow{7, 12}, 20},
      {"no sample yet", SamplesOfFour(0, 1, 3), SampleWindow{0, 0}, 3},
      // The newest readings lie below the window's end: nothing is being filled.
      {"newest readings below the window", SamplesOfFour(3, 0, 0), SampleWindow{0, 5}, 12},
  };
  for (const Case& c : cases) {
    const ReadingCounts counts = CalculateTotalNoOfReadings(c.stored, c.window);
    EXPECT_EQ(counts.NoOfReadings, c.expected) << c.name;
    EXPECT_EQ(counts.TotalReadingsCaption, QString::number(c.expected)) << c.name;
  }
}

TEST(ReadingCountsTest, WithoutTheWindowTheCaptionShowsAllReadings) {
  const ReadingCounts counts = CalculateTotalNoOfReadings(SamplesOfFour(9, 10, 1), std::nullopt);
  EXPECT_EQ(counts.TotalReadingsCaption, "37");
  EXPECT_EQ(counts.NoOfReadings, std::nullopt);
}

}  // namespace
}  // namespace spc
