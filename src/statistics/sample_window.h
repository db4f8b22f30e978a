// Which samples of a parameter a calculation covers, chosen from its sample numbers.
#pragma once

#include <span>

namespace spc {

// The samples with after < SampleNo <= last. after 0 starts at the first sample; {0, 0} holds none.
struct SampleWindow {
  int after = 0;
  int last = 0;

  bool Contains(int sample_no) const { return after < sample_no && sample_no <= last; }
  bool operator==(const SampleWindow&) const = default;
};

// The samples with first <= SampleNo <= last; {0, 0} holds none.
struct SampleSpan {
  int first = 0;
  int last = 0;

  bool Contains(int sample_no) const { return first <= sample_no && sample_no <= last; }
  bool operator==(const SampleSpan&) const = default;
};

// Positions begin <= p < end (from 0) in a list of samples; empty when begin == end.
struct PositionRange {
  int begin = 0;
  int end = 0;

  int size() const { return end - begin; }
  bool operator==(const PositionRange&) const = default;
};

// The last complete block of `block` items counted from the first: 12 items in blocks of 5 give
// positions 5 to 9. Empty when there are fewer than `block` items or `block` < 1.
PositionRange LastCompleteBlock(int count, int block);

// The samples, by position among `count` that count, over which control limits in blocks of
// `block` are worked out: with limits fixed once the first block, with `repeated` limits every
// complete block from the first, or with `last_block_only` the last complete block alone. Empty
// while fewer than a block count.
PositionRange LimitBlocks(int count, int block, bool repeated, bool last_block_only);

// The sample numbers below are those of the non-homogenised samples, in ascending order.

// The last complete block of n samples (see LastCompleteBlock) as a window.
SampleWindow BlockWindow(std::span<const int> sample_nos, int n);

// The last n samples, or all of them when there are n or fewer; for n 0 every sample but the first.
// No window for n < 0.
SampleWindow SlidingWindow(std::span<const int> sample_nos, int n);

// From the n-th sample from the end, or from sample number 1 when there are fewer, to the last one.
// {0, 0} when there are no samples.
SampleSpan LastSamplesSpan(std::span<const int> sample_nos, int n);

}  // namespace spc
