// What the statistics panel counts and computes for one parameter, read in two statements: its
// readings, each with whether it and its sample are kept, and its kept samples.
#pragma once

#include <optional>
#include <vector>

#include "statistics/sample_window.h"
#include "shared/job_tables.h"
#include "model/stored_reading.h"

namespace spc {

struct StoredSample {
  int SampleNo = 0;
  std::optional<double> SampleRange;
};

struct StoredReadings {
  // In the order of sample and serial number.
  std::vector<StoredReading> readings;
  // The samples that are not homogenised, in sample order.
  std::vector<StoredSample> samples;

  std::vector<int> SampleNos() const;
  // The last n samples; none when n is 0 or less, which means "no window".
  std::optional<SampleWindow> LastSamples(int n) const;
};

// A homogenisation mark that is NULL counts as "N". Throws when a statement fails.
StoredReadings ReadStoredReadings(const ParameterKey& key);
// The same from the parameter's readings as a load has just read them, in the order of sample and
// serial number: only the samples are read, and each reading learns whether its sample is kept.
StoredReadings ReadStoredReadings(const ParameterKey& key, std::vector<StoredReading> readings);

// Whether a sample number lies in the window; every sample does without one.
inline bool InWindow(const std::optional<SampleWindow>& window, int sample_no) {
  return !window || window->Contains(sample_no);
}

// Whether a reading lies in the window's samples or after them, in the open sample; every reading
// does without a window. What the panel counts and its extremes take these readings.
inline bool FromWindowOn(const std::optional<SampleWindow>& window, int sample_no) {
  return !window || window->after < sample_no;
}

}  // namespace spc
