// The medians of each loaded parameter's samples, and the limits of its median chart.
#pragma once

#include <vector>

#include "statistics/chart_constants.h"
#include "model/job_record.h"

namespace spc {

// For every parameter whose readings and samples are loaded.
void CalculateMedian(std::vector<JobRecord>& jobs);

// Cuts the readings into samples by position and takes the median of each complete one; the
// centre line and limits follow from the recalculation setting. When limits are recalculated over
// repeated blocks, the range limits follow the same block. A reading without a value is an error.
void UpdateMedians(ParameterRecord& parameter, const ChartConstants& constants);

}  // namespace spc
