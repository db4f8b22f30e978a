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

// Over the last complete block of n samples, as ExactAveragesOf; none when there is no such block.
std::optional<SampleAverages> AveragesForLastSamples(const ParameterKey& key, int n);

// X-double-bar, R-bar and S-bar of the samples of a span from the exact figures of their readings
// that count, never from the rounded ones of their rows; a parameter inspected in full centres on
// the mean of those readings, which differs from that of the sample means where a sample lacks a
// reading. None without such a reading.
std::optional<SampleAverages> ExactAveragesOf(const ParameterKey& key, const SampleSpan& span);

struct LimitsRequest {
  int n = 0;          // Samples per block.
  int precision = 0;  // Decimals of the limits.
  ChartConstants constants;
  bool update = false;   // Writes the limits to the live job parameter, with an audit row.
  int sample_limit = 0;  // Above 0: nothing is computed once the parameter has more samples.
};

// The limits over the last complete block of n samples, from their exact averages. None when the
// block or the sample limit rules them out. A history job is never written.
std::optional<XBarRSLimits> CalControlLimitsXbarRS(const ParameterKey& key,
                                                   const LimitsRequest& request);

// The X-bar/R limits and both S limits of the job parameter, without an audit row.
void WriteControlLimits(const ParameterKey& key, const XBarRSLimits& limits);

}  // namespace spc
