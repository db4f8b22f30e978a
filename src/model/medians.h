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

// The medians of the written samples, as FillMedians takes them, and the median chart's centre line
// and limits by the recalculation setting, over the same samples as the stored control limits, so
// that the range limits stored stand beside them. After a load, a save or a deletion alike.
void UpdateValuesForMedian(ParameterRecord& parameter, const ChartConstants& constants);

}  // namespace spc
