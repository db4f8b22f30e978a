// The zone rules, which judge the latest stored samples against the one- and two-sigma lines of
// their control-limit band, and the middle-third rule. Zone counts start afresh on every sample.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "trends/run_rules.h"
#include "trends/trend_job.h"
#include "trends/trend_settings.h"

namespace spc {

struct ControlBand {
  double ucl = 0;
  double lcl = 0;
};

// Line k (1 to 5) of the band, UCL - k sixths of its width, rounded to `precision` decimals with
// halves to even: line 3 is the centre.
double ZoneLine(const ControlBand& band, int k, int precision);

// The zone trends that the samples raise, in the order raised: 14 to 19 on the means, 20 to 25 on
// the ranges.
std::vector<int> ZoneTrends(RunValue value, std::span<const JudgedSample> samples,
                            const ControlBand& band, int precision, const TrendSettings& settings);

// Trend 12 when two thirds of `sample_count` means lie strictly inside the middle third of their
// band, 13 for the ranges; the first count to get there wins. Nothing with fewer than 4 samples.
std::optional<int> MiddleThirdTrend(std::span<const JudgedSample> samples, const ControlBand& means,
                                    const ControlBand& ranges, int precision, int sample_count,
                                    const TrendSettings& settings);

}  // namespace spc
