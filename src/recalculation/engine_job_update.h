// The chart engine's own recalculation of the job parameter it holds.
#pragma once

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// The figures of `parameter`, loaded again, drawn as `chart` (see WorkOutFigures). Inspected in
// full, every reading that is not homogenised counts, those of the open sample too; without one,
// NoReadings is set and no index is worked out.
ParameterInWork RecalculateForJobUpdate(const JobRecord& job, const ParameterRecord& parameter,
                                        ChartCode chart);

}  // namespace spc
