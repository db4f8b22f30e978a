// The written samples of each loaded parameter.
#pragma once

#include <vector>

#include "model/job_record.h"

namespace spc {

// Reads the samples that count into SampleDetails, in sample order.
void UpdateSampleDetails(std::vector<JobRecord>& jobs, bool history);

}  // namespace spc
