/*
 * Chooses samples by position or by sample number. LastCompleteBlock works in positions, and
 * BlockWindow translates its result into sample numbers, which may have gaps. A window excludes
 * its `after` number, while a span includes its `first`.
 */
#include "statistics/sample_window.h"

namespace spc {

PositionRange LastCompleteBlock(int count, int block) {
  if (count < 1 || block < 1 || count < block) return {};
  const int end = count - count % block;
  return {end - block, end};
}

PositionRange LimitBlocks(int count, int block, bool repeated, bool last_block_only) {
  if (block < 1 || count < block) return {};
  if (!repeated) return {0, block};
  if (last_block_only) return LastCompleteBlock(count, block);
  return {0, count - count % block};
}

SampleWindow BlockWindow(std::span<const int> sample_nos, int n) {
  const auto block = LastCompleteBlock(static_cast<int>(sample_nos.size()), n);
  if (block.size() == 0) return {};
  // Sample numbers 3, 4, 7, 8, 9 with n 2 give positions 2 to 3, hence the window {4, 8}, which
  // holds 7 and 8.
  return {block.begin == 0 ? 0 : sample_nos[block.begin - 1], sample_nos[block.end - 1]};
}

SampleWindow SlidingWindow(std::span<const int> sample_nos, int n) {
  const int count = static_cast<int>(sample_nos.size());
  if (count < 1 || n < 0) return {};
  const int last = sample_nos.back();
  if (n == 0) return {sample_nos.front(), last};
  if (count <= n) return {0, last};
  // The sample just before the window bounds it.
  return {sample_nos[count - n - 1], last};
}

SampleSpan LastSamplesSpan(std::span<const int> sample_nos, int n) {
  const int count = static_cast<int>(sample_nos.size());
  if (count == 0) return {};
  // For numbers 3, 4, 7, n 2 starts at 4, but n 5 starts at 1.
  const int first = n > 0 && count >= n ? sample_nos[count - n] : 1;
  return {first, sample_nos.back()};
}

}  // namespace spc
