// A job parameter's figures worked out again once a reading or a sample of it is deleted.
#pragma once

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// From `parameter` as it was loaded again after the deletion, drawn as `chart` (see
// WorkOutFigures); the readings of the open sample count in the spread.
ParameterInWork RecalculateAfterDeletion(const JobRecord& job, const ParameterRecord& parameter,
                                         ChartCode chart);

}  // namespace spc
