// The short-term capability texts of a loaded job's parameters.
#pragma once

#include <vector>

#include "model/job_record.h"

namespace spc {

// Fills LastReadingsPpkText, LastSamplesCpkText and LastSamplesFromSampleNo of every parameter
// that is not drawn as a pre-control chart, from its loaded samples and readings. Where a window
// is not full, or its index cannot be worked out, the stored index stands in with the count there
// is. Run it after the readings are loaded; it sends one statement per parameter.
void UpdateCpkPpk(std::vector<JobRecord>& jobs);

// The same for one parameter, after a completed sample.
void RefreshShortTermCapability(ParameterRecord& parameter);

}  // namespace spc
