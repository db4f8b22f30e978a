// Windows of a parameter's last samples, their averages, and the X-bar/R/S limits over them.
// Each routine shows the error box itself and gives an empty result after a failure.
#pragma once

#include <optional>

#include "statistics/chart_constants.h"
#include "statistics/control_limits.h"
#include "statistics/sample_window.h"
#include "shared/job_tables.h"

namespace spc {

// The last n samples (see SlidingWindow).
SampleWindow LastSamplesStartEnd(const ParameterKey& key, int n);

// The last complete block of n samples (see BlockWindow).
SampleWindow LastSamplesStartEndLong(const ParameterKey& key, int n);

// Over the last complete block of n samples; none when there is no such block.
std::optional<SampleAverages> AveragesForLastSamples(const ParameterKey& key, int n);

struct LimitsRequest {
  int n = 0;          // Samples per block.
  int precision = 0;  // Decimals of the sums and the limits.
  ChartConstants constants;
  bool update = false;   // Writes the limits to the live job parameter, with an audit row.
  int sample_limit = 0;  // Above 0: nothing is computed once the parameter has more samples.
};

// The limits over the last complete block of n samples. The sums are rounded before they are
// divided. None when the block or the sample limit rules them out. A history job is never written.
std::optional<XBarRSLimits> CalControlLimitsXbarRS(const ParameterKey& key,
                                                   const LimitsRequest& request);

// The X-bar/R limits and both S limits of the job parameter, without an audit row.
void WriteControlLimits(const ParameterKey& key, const XBarRSLimits& limits);

}  // namespace spc
