// The samples of a parameter that count, with the exact figures of their readings, as a load
// holds them in memory.
#pragma once

#include <optional>
#include <vector>

#include "statistics/control_limits.h"
#include "statistics/sample_window.h"
#include "model/parameter_record.h"

namespace spc {

// A sample that counts, with the exact figures of its readings that have a value.
struct CountedSample {
  int sample_no = 0;
  double mean = 0;
  double range = 0;
  double deviation = 0;
  int readings = 0;  // With a value.
};

// The readings that count, in the order of sample and serial number, and the complete samples
// that they make; the open sample is never among them.
struct CountedFigures {
  std::vector<double> spread;
  std::vector<CountedSample> samples;
};

// The sample `sample_no` of `readings`, each with a value.
CountedSample SampleOf(int sample_no, const std::vector<double>& readings);

// The same from a parameter as it is loaded, for a save that keeps to memory: the loaded samples
// that count but `sample_no`, and then that sample's `readings`.
CountedFigures LoadedCountedFigures(const ParameterRecord& parameter, int sample_no,
                                    const std::vector<double>& readings);

// The sums over the samples, or over those within a window.
SampleSums SumsOf(const std::vector<CountedSample>& samples,
                  std::optional<SampleWindow> window = std::nullopt);

// X-double-bar, R-bar and S-bar of the samples within `window`, over which control limits are
// taken; none without a sample. Under full inspection X-double-bar is the mean of their readings,
// which differs from the mean of the sample means where a sample lacks a reading.
std::optional<SampleAverages> LimitAverages(const std::vector<CountedSample>& samples,
                                            const SampleWindow& window, bool full_inspection);

}  // namespace spc
