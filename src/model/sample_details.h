// The written samples of each loaded parameter, and the limits of its X-bar/S chart.
#pragma once

#include <vector>

#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// Reads the samples that count into SampleDetails. When the recalculation setting asks for it and
// enough samples exist, the X-bar/S limits come from S-bar over its window of samples; otherwise
// they are the stored X-bar and range limits. Gives the values of the last parameter.
ParameterInWork UpdateSampleDetails(std::vector<JobRecord>& jobs, bool history);

}  // namespace spc
