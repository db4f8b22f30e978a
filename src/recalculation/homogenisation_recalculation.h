// A job parameter's figures worked out again once a sample of it is homogenised.
#pragma once

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// The figures of `record`, loaded again after a homogenisation, drawn as `chart`: the limits fixed
// on the first samples that count, the sums of the samples as they are, and the indices. The
// limits start over while no sample that counts is complete.
ParameterInWork RecalculateAfterHomogenisation(const JobRecord& job, const ParameterRecord& record,
                                               ChartCode chart);

}  // namespace spc
