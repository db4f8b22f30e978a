// The control-limit trends of a job parameter raised afresh against its stored limits, once the
// samples that count have changed.
#pragma once

#include "shared/job_tables.h"

namespace spc {

// Every mean and range trend row and disposal of the parameter goes, and the fault marks are judged
// again (JudgeFaults); then each sample that counts with its mean beyond a control limit but within
// the specification limits, or its range beyond a range limit, gets its trend row. Nothing is
// raised when the job parameter has no row. The audit row of the fault marks judged again names
// `changed_sample`, whose change called for this.
void RaiseLimitTrends(const ParameterKey& key, int changed_sample);

}  // namespace spc
