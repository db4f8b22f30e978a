// The limits that the X-bar/S chart of each loaded parameter shows.
#pragma once

#include <vector>

#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// Sets LCLs, UCLs, LCLxS and UCLxS of every parameter, by the rule that sets the stored limits:
// over the samples that fix them, from the readings loaded (GetReadings) and the samples that
// count (SampleDetails); while the starting limits hold, the stored starting X-bar limits beside
// the stored S limits; where the limits stand, the stored X-bar and range limits. Gives the values
// of the last parameter.
ParameterInWork SetXBarSLimits(std::vector<JobRecord>& jobs, bool history);

}  // namespace spc
