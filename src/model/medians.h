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

// After samples of the parameter are gone, with its readings, samples and sample count read again:
// the medians afresh, and the median chart's limits moved only where the recalculation setting
// says. Over repeated blocks they follow the last block once its last sample is complete, and
// show the X-bar chart's limits while there are fewer samples than a block; fixed on the first
// block they follow that block whenever no sample is open, and show the X-bar chart's limits
// while it is incomplete. Without a block length they stay.
void UpdateValuesForMedian(ParameterRecord& parameter, const ChartConstants& constants);

}  // namespace spc
