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

// Over the last complete block of n samples, from the exact figures of their readings that count,
// as LimitsOverSpan takes them; none when there is no such block.
std::optional<SampleAverages> AveragesForLastSamples(const ParameterKey& key, int n);

// The limits over the samples of a span, each rounded to `precision`, and the centre and mean
// range they were taken from.
struct SpanLimits {
  XBarRSLimits limits;
  double x_double_bar = 0;
  double r_bar = 0;
};

// From the exact figures of the span's readings that count, never from the rounded ones of their
// rows; a parameter inspected in full centres on the mean of those readings, which differs from
// that of the sample means where a sample lacks a reading. Samples of one reading have no range:
// theirs are the limits of individuals and moving ranges over the span's readings, with the
// constants of moving ranges of two whatever `constants` holds, for the means chart with R or S
// alike, and S limits of 0. None without a reading that counts.
std::optional<SpanLimits> LimitsOverSpan(const ParameterKey& key, const SampleSpan& span,
                                         int precision, const ChartConstants& constants);

struct LimitsRequest {
  int n = 0;          // Samples per block.
  int precision = 0;  // Decimals of the limits.
  ChartConstants constants;
  bool update = false;   // Writes the limits to the live job parameter, with an audit row.
  int sample_limit = 0;  // Above 0: nothing is computed once the parameter has more samples.
};

// The limits over the last complete block of n samples (see LimitsOverSpan). None when the block
// or the sample limit rules them out. A history job is never written.
std::optional<XBarRSLimits> CalControlLimitsXbarRS(const ParameterKey& key,
                                                   const LimitsRequest& request);

// The X-bar/R limits and both S limits of the job parameter, without an audit row.
void WriteControlLimits(const ParameterKey& key, const XBarRSLimits& limits);

}  // namespace spc
