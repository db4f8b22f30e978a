// A job parameter's figures worked out again once a sample of it is homogenised.
#pragma once

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// The figures of `record`, loaded again after a homogenisation, drawn as `chart` (see
// WorkOutFigures); the readings of the open sample are left out of the spread.
ParameterInWork RecalculateAfterHomogenisation(const JobRecord& job, const ParameterRecord& record,
                                               ChartCode chart);

}  // namespace spc
