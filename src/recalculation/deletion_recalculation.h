// A job parameter's figures worked out again once a reading or a sample of it is deleted: counts,
// limits, centre line, spread and indices, and the indices and limits written back.
#pragma once

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// From `parameter` as it was loaded again after the deletion, drawn as `chart`. The limits start
// over while no sample that counts is complete; the pre-control chart keeps its indices.
ParameterInWork RecalculateAfterDeletion(const JobRecord& job, const ParameterRecord& parameter,
                                         ChartCode chart);

// The working values into the record; the limits the recalculation worked out, its indices and
// those over its last samples (over the months since the latest revision where its MonthCpk asks
// for them) into its row, and the last sample's colour and indices into that sample's row. The
// other limits keep their stored values. `deleted_sample` is the sample of the deletion.
void UpdateJobParameter(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                        int deleted_sample);

}  // namespace spc
