// The statistics of a job parameter over the samples and readings of a chart's source: the whole
// job, the chart's period or one week of a trend. Each reads the fetch's parameter and source and
// writes into its statistics; what it cannot compute stays as it was.
#pragma once

#include <optional>

#include "statistics/control_limits.h"
#include "charttables/chart_fetch.h"

namespace spc {

// NoOfSamples and NoOfHomogenizedSamples.
void GetSampleNo(ChartFetch& fetch);

// X-double-bar, R-bar and S-bar of the samples that are not homogenised and, under sampling
// inspection, the S limits and the range limits when they are due.
void CalAverages(ChartFetch& fetch);

// X-double-bar, R-bar and S-bar of the samples that count, from the exact figures of their readings
// rather than the rounded ones of their rows, and under full inspection about the mean of those
// readings; none without such a sample.
std::optional<SampleAverages> ExactAverages(const ChartFetch& fetch);
// The limits of individuals over the single readings of the samples that count, in their order,
// to the parameter's decimals; none without such a reading.
std::optional<LimitPair> IndividualsLimits(const ChartFetch& fetch);

// The S chart's limits B4 x S-bar and B3 x S-bar.
LimitPair SigmaLimits(const ChartFetch& fetch);
// The S chart's stored limits, each of S-bar where it is not stored. The range chart's limits,
// which bound ranges, are never the S chart's.
LimitPair StoredSigmaLimits(const ChartFetch& fetch);

// The overall standard deviation of the readings that count.
void CalculateStddeviation(ChartFetch& fetch);

// The short-term sigma of the fetch: R-bar / d2 or, for samples of one reading, which have no range
// of their own, that of the mean moving range of the readings that count. None without a d2.
std::optional<double> SigmaOfRanges(const ChartFetch& fetch);

// The sigma of a mean moving range: MR-bar over d2 of the two readings that each moving range
// spans.
std::optional<double> SigmaOfMovingRanges(double mr_bar);

// Under 100 % inspection: the mean of the readings that count, their mean moving range, their
// standard deviation and, when due, the limits of the individuals and the moving-range chart.
void CalAveragesFor100PercentInspection(ChartFetch& fetch);

// The readings of the key that count inside `window`, which applies whatever the source tag says.
int GetReadingCountCpCpkPpPpk(const TimeWindow& window, const ParameterKey& key);

// Whether the limits are recalculated at this count of samples: every RecalcLimitAfterSamples,
// where a period of 0 has no multiple.
bool RecalculationDue(const FetchedParameter& parameter, int counted_samples);

}  // namespace spc
