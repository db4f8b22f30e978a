/*
 * Checks how a requested size picks samples from a list of sample numbers, either the last ones or
 * the last complete block. A SampleWindow names the sample before its first member and its last
 * member, while a SampleSpan includes both ends. Empty input gives the default value of either
 * type.
 */
#include "statistics/sample_window.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace spc {
namespace {

std::vector<int> Numbered(int count) {
  std::vector<int> sample_nos(count);
  std::iota(sample_nos.begin(), sample_nos.end(), 1);
  return sample_nos;
}

TEST(SampleWindowTest, SlidingWindowHoldsTheLastSamples) {
  const std::vector gapped{1, 2, 5};
  EXPECT_EQ(SlidingWindow(gapped, 5), (SampleWindow{0, 5}));
  EXPECT_EQ(SlidingWindow(gapped, 3), (SampleWindow{0, 5}));
  // The last two samples are 2 and 5, so the excluded bound is 1, read from the list; 5 - 2 = 3
  // would be wrong across the gap.
  EXPECT_EQ(SlidingWindow(gapped, 2), (SampleWindow{1, 5}));
  EXPECT_EQ(SlidingWindow(gapped, 0), (SampleWindow{1, 5}));  // all but the first
  EXPECT_EQ(SlidingWindow(gapped, -1), SampleWindow{});
  EXPECT_EQ(SlidingWindow({}, 2), SampleWindow{});
}

TEST(SampleWindowTest, BlockWindowHoldsTheLastCompleteBlock) {
  // Twelve samples hold two complete blocks of 5, so the last one is 6 to 10, and 11 and 12 are
  // left out.
  EXPECT_EQ(BlockWindow(Numbered(12), 5), (SampleWindow{5, 10}));
  EXPECT_EQ(BlockWindow(Numbered(10), 5), (SampleWindow{5, 10}));
  EXPECT_EQ(BlockWindow(Numbered(7), 5), (SampleWindow{0, 5}));
  EXPECT_EQ(BlockWindow(Numbered(4), 5), SampleWindow{});
  EXPECT_EQ(BlockWindow(Numbered(4), 0), SampleWindow{});
  // Sample 3 homogenised: positions 1 to 5 are the samples 1, 2, 4, 5, 6.
  EXPECT_EQ(BlockWindow(std::vector{1, 2, 4, 5, 6}, 2), (SampleWindow{2, 5}));
  EXPECT_EQ(LastCompleteBlock(12, 5), (PositionRange{5, 10}));
}

TEST(SampleWindowTest, WindowBoundsExcludeTheFirstAndIncludeTheLast) {
  const SampleWindow window{5, 10};
  EXPECT_FALSE(window.Contains(5));
  EXPECT_TRUE(window.Contains(6));
  EXPECT_TRUE(window.Contains(10));
  EXPECT_FALSE(SampleWindow{}.Contains(0));
  EXPECT_TRUE((SampleSpan{5, 10}).Contains(5));
}

TEST(SampleWindowTest, LastSamplesSpanIncludesBothEnds) {
  // Both ends count, so 25 samples up to 40 start at 40 - 25 + 1 = 16.
  EXPECT_EQ(LastSamplesSpan(Numbered(40), 25), (SampleSpan{16, 40}));
  EXPECT_EQ(LastSamplesSpan(std::vector{3, 4, 7}, 25), (SampleSpan{1, 7}));
  EXPECT_EQ(LastSamplesSpan(std::vector{3, 4, 7}, 0), (SampleSpan{1, 7}));
  EXPECT_EQ(LastSamplesSpan({}, 25), SampleSpan{});
}

}  // namespace
}  // namespace spc
