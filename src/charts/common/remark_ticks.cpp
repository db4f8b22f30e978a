/*
 * Chooses how a chart's points find their remarks and loads them for the plotted window. The
 * keying from RemarkKeyingOf goes into LoadRemarkTicks, which works out the range of samples to
 * read.
 */
#include "charts/common/remark_ticks.h"

#include <algorithm>
#include <limits>

namespace spc {

RemarkKeying RemarkKeyingOf(ChartCode code, ChartForm form) {
  if (code == ChartCode::kXBarR || code == ChartCode::kCombined) return RemarkKeying::kSample;
  if (code != ChartCode::kXmr && code != ChartCode::kXmrPage) return RemarkKeying::kNone;
  return form == ChartForm::kOnline ? RemarkKeying::kReading : RemarkKeying::kReadingTime;
}

std::optional<PointRemarks> LoadRemarkTicks(const ParameterKey& key, RemarkKeying keying,
                                            const ChartRecords& records,
                                            const PointWindow& window) {
  if (keying == RemarkKeying::kNone) return std::nullopt;
  // The chart form's readings are found by their time, so their samples are not known yet.
  SampleRange samples{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  if (keying != RemarkKeying::kReadingTime) {
    // Starts inside out so that the first record sets both ends. An empty window leaves first
    // above last, and the statements' "between" then matches no row.
    samples = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int i = window.skip; i < window.skip + window.count; ++i) {
      const ChartRecord& record = records[static_cast<std::size_t>(i)];
      // Must pick the same sample number that the walk's Tick looks up, or remarks would be read
      // for the wrong samples.
      const int sample_no = keying == RemarkKeying::kReading ? record.SampleNo1 : record.SampleNo;
      samples.first = std::min(samples.first, sample_no);
      samples.last = std::max(samples.last, sample_no);
    }
  }
  return PointRemarks::Load(key, samples, keying == RemarkKeying::kReadingTime);
}

}  // namespace spc
