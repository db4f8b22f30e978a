// The samples of a parameter that count in statistics, as the limit and capability routines read
// them.
#pragma once

#include <functional>
#include <vector>

#include "statistics/control_limits.h"
#include "statistics/sample_window.h"
#include "shared/job_tables.h"
#include "limits/window_indices.h"

namespace spc {

// The numbers of the samples that are not homogenised, in ascending order.
std::vector<int> ReadSampleNos(const ParameterKey& key);
// The last `n` of them, or all when there are fewer; n is at least 1.
std::vector<int> ReadLastSampleNos(const ParameterKey& key, int n);

// The sums over the samples of a window that are not homogenised; NULL sums read as 0, and a NULL
// figure counts in neither its sum nor its count.
SampleSums ReadSampleSums(const ParameterKey& key, const SampleSpan& span);

// The readings of the written samples of a span that are not homogenised, in the order of sample
// and serial number. NULL and empty readings are left out.
std::vector<double> ReadSpanReadings(const ParameterKey& key, const SampleSpan& span);

// The exact mean, range and standard deviation of a sample's readings.
struct ReadingFigures {
  double mean = 0;
  double range = 0;
  double deviation = 0;
};
ReadingFigures FiguresOfReadings(const std::vector<double>& readings);

// Each sample's readings with a value, from the rows of (SampleNo, Reading) that `rows` selects in
// sample order; a sample without any is passed over.
void ForEachSampleReadings(const Sql& rows,
                           const std::function<void(int, const std::vector<double>&)>& sample);

// The sums of the exact figures of the written samples of a span that are not homogenised, and the
// standard deviation of their readings, in one pass over the readings: the figures of the
// samples' rows, which are rounded, play no part.
WindowTotals ReadWindowTotals(const ParameterKey& key, const SampleSpan& span);

// The statement that sums the first n samples marked 'N' exactly: an empty mark does not count.
Sql SumsSqlForFirstSamples(const ParameterKey& key, int n);

// The sums of that statement, with the counts of each figure.
SampleSums ReadFirstSampleSums(const ParameterKey& key, int n);

}  // namespace spc
