#include "recalculation/reading_counts.h"

#include <algorithm>

namespace spc {
namespace {

std::optional<int> HighestSampleWithReadings(const StoredReadings& stored) {
  std::optional<int> highest;
  for (const StoredReading& reading : stored.readings) {
    if (reading.Kept) highest = std::max(highest.value_or(reading.SampleNo), reading.SampleNo);
  }
  return highest;
}

// The readings with a value of the sample being filled: one beyond the window's newest sample.
// When the newest row lies below the window's end, no sample is being filled.
int ReadingsOfCurrentSample(const StoredReadings& stored, const SampleWindow& window) {
  const std::optional<int> highest = HighestSampleWithReadings(stored);
  if (!highest || *highest < window.last) return 0;
  const int current = *highest > window.last ? *highest : window.last + 1;
  return static_cast<int>(std::ranges::count_if(stored.readings, [&](const StoredReading& r) {
    return r.Kept && r.Reading && r.SampleNo == current;
  }));
}

}  // namespace

ReadingCounts CalculateTotalNoOfReadings(const StoredReadings& stored,
                                         const std::optional<SampleWindow>& window) {
  ReadingCounts result{.counts = CountInWindow(stored, window)};
  if (!window) {
    result.TotalReadingsCaption = QString::number(result.counts.ReadingCountInWindow);
    return result;
  }
  // Only the rows with a value count, as without a window: a row that another system stored
  // without one holds a place in its sample but is no reading.
  result.NoOfReadings =
      result.counts.ReadingCountInWindow + ReadingsOfCurrentSample(stored, *window);
  result.TotalReadingsCaption = QString::number(*result.NoOfReadings);
  return result;
}

}  // namespace spc
