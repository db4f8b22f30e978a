// Which samples and readings of a parameter count in its figures. A homogenised sample never does,
// nor a homogenised reading or a reading of a homogenised sample; a missing mark counts. The roads
// differ only in the open sample, which has no sample row yet, and in the first samples that fix
// the limits.
#pragma once

#include <optional>
#include <vector>

#include "statistics/control_limits.h"
#include "statistics/sample_window.h"
#include "shared/job_tables.h"
#include "shared/sql.h"
#include "model/parameter_record.h"

namespace spc {

enum class OpenSample { kLeftOut, kCounted };

// The samples whose readings count.
struct CountedSamples {
  OpenSample open = OpenSample::kLeftOut;
  // Only the first this many samples that count, in sample order; the open one is never among them.
  std::optional<int> first;
  // Only the samples that count within these numbers; the open one is never among them.
  std::optional<SampleWindow> window;
};

// "from ... where ..." of the rows of the readings that count, with a value or without; a caller
// may add conditions on the reading table's own columns, which it names without an alias.
Sql CountedReadingRows(const ParameterKey& key, const CountedSamples& samples);

// In the order of sample and serial number; readings without a value are left out.
std::vector<double> ReadingsThatCount(const ParameterKey& key, const CountedSamples& samples);

// The sums over the samples that count, or over the first `first` of them.
SampleSums SumsThatCount(const ParameterKey& key, std::optional<int> first = std::nullopt);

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

// Read in one pass over the readings that count.
CountedFigures ReadCountedFigures(const ParameterKey& key);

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

// The numbers of the samples that count at `positions` among them, in sample order, as a window;
// {0, 0} for none.
SampleWindow CountedWindow(const ParameterKey& key, const PositionRange& positions);

}  // namespace spc
