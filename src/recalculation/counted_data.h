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
#include "model/counted_samples.h"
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

// Read in one pass over the readings that count.
CountedFigures ReadCountedFigures(const ParameterKey& key);

// The numbers of the samples that count at `positions` among them, in sample order, as a window;
// {0, 0} for none.
SampleWindow CountedWindow(const ParameterKey& key, const PositionRange& positions);

}  // namespace spc
