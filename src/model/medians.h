// The medians of each loaded parameter's samples, and the limits of its median chart.
#pragma once

#include <vector>

#include "statistics/chart_constants.h"
#include "model/job_record.h"

namespace spc {

// The median of each written sample that counts, over its own readings with a value, at most the
// sample size of them. A sample without one has no median, nor has any sample of a parameter
// without a sample size.
void FillMedians(ParameterRecord& parameter);

// For every parameter whose readings and samples are loaded.
void CalculateMedian(std::vector<JobRecord>& jobs);

// The medians of the written samples, as FillMedians takes them; the centre line and limits follow
// from the recalculation setting. When limits are recalculated over repeated blocks, the range
// limits follow the same block.
void UpdateMedians(ParameterRecord& parameter, const ChartConstants& constants);

// After samples of the parameter are gone, with its readings, samples, sums and limits read again:
// the medians afresh and the median chart's limits as a load of the job gives them, so that no
// deleted sample stays in them. The range limits are those stored.
void UpdateValuesForMedian(ParameterRecord& parameter, const ChartConstants& constants);

}  // namespace spc
