// The fault marks of a job parameter's samples, judged against the limits it holds.
#pragma once

#include "shared/job_tables.h"

namespace spc {

// Every sample that counts (or only `judged.only`, where it is not 0) is marked "Y" when its stored
// mean lies beyond a specification or X-bar control limit that the job parameter holds, or its
// stored range beyond a range limit, and "N" otherwise; a sample left out is "N". A limit that is
// missing bounds nothing, a value on a limit is inside. A sample that a closed control-limit
// revision holds keeps its mark, but for the sample that a save has just completed. Nothing
// changes without the job parameter.
struct JudgedSamples {
  int only = 0;       // The one sample judged, 0 for every sample.
  int completed = 0;  // The sample a save has just completed, 0 for none.
};
void JudgeFaults(const ParameterKey& key, const JudgedSamples& judged = {});

}  // namespace spc
