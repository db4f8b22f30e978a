// How many readings the statistics of the parameter on show cover.
#pragma once

#include <QString>

#include <optional>

#include "recalculation/reading_statistics.h"

namespace spc {

struct ReadingCounts {
  WindowCounts counts;
  // Within the window of last samples only: the readings with a value of its samples, plus those
  // already taken for the sample being filled.
  std::optional<int> NoOfReadings;
  QString TotalReadingsCaption;  // For lblTotalReadingsValue.
};

// `window` is that of the last samples, when the statistics are restricted to it.
ReadingCounts CalculateTotalNoOfReadings(const StoredReadings& stored,
                                         const std::optional<SampleWindow>& window);

}  // namespace spc
