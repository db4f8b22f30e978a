// The chart engine's own recalculation of the job parameter it holds.
#pragma once

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// From `parameter` as it was loaded again, drawn as `chart`: the limits fixed on the first samples
// that count, the centre line and spread as they are, not rounded, and the indices. Inspected in
// full, every reading that is not homogenised counts, those of the open sample too; without one,
// NoReadings is set and no index is worked out. The limits start over while no sample that counts
// is complete.
ParameterInWork RecalculateForJobUpdate(const JobRecord& job, const ParameterRecord& parameter,
                                        ChartCode chart);

}  // namespace spc
