// The fault marks of a job parameter's samples, judged against the limits it holds.
#pragma once

#include "shared/job_tables.h"

namespace spc {

// Every sample that counts (or only `sample_no`, where it is not 0) is marked "Y" when its stored
// mean lies beyond a specification or X-bar control limit that the job parameter holds, or its
// stored range beyond a range limit, and "N" otherwise; a sample left out is "N". A limit that is
// missing bounds nothing, a value on a limit is inside. A sample that a closed control-limit
// revision holds keeps its mark. Nothing changes without the job parameter.
void JudgeFaults(const ParameterKey& key, int sample_no = 0);

}  // namespace spc
