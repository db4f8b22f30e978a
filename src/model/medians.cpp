#include "model/medians.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#include "platform/rounding.h"
#include "statistics/control_limits.h"
#include "statistics/median.h"
#include "statistics/sample_window.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "model/sample_sums.h"

namespace spc {
namespace {

// 0 for none.
double MeanOf(std::span<const double> values, int precision) {
  if (values.empty()) return 0;
  return RoundTo(std::accumulate(values.begin(), values.end(), 0.0) / values.size(), precision);
}

// The mean range of written samples; 0 for none.
double RBarOf(std::span<const SampleDetailRecord> samples, int precision) {
  const std::optional<SampleAverages> averages = AveragesOf(SumsOf(samples));
  return averages ? RoundTo(averages->r_bar, precision) : 0;
}

void SetMedianLimits(ParameterRecord& parameter, double factor, double centre, double r_bar) {
  const LimitPair limits = Rounded(ControlBand(centre, factor, r_bar), parameter.PrecisionInd + 1);
  parameter.UCLMedian = limits.upper;
  parameter.LCLMedian = limits.lower;
}

// The medians there are of the written samples from `first` on, `count` of them.
std::vector<double> MediansOf(const ParameterRecord& parameter, size_t first, size_t count) {
  std::vector<double> medians;
  for (const std::optional<double>& median : std::span(parameter.Medians).subspan(first, count)) {
    if (median) medians.push_back(*median);
  }
  return medians;
}

// The median limits over `count` written samples from `first` on; returns their R-bar.
double SetBlockLimits(ParameterRecord& parameter, const ChartConstants& constants, size_t first,
                      size_t count) {
  const int precision = parameter.PrecisionInd + 1;
  const double r_bar = RBarOf(std::span(parameter.SampleDetails).subspan(first, count), precision);
  SetMedianLimits(parameter, constants.a2_median,
                  MeanOf(MediansOf(parameter, first, count), precision), r_bar);
  return r_bar;
}

// The median limits over the last complete block of samples; returns the block's R-bar.
double SetLatestBlockLimits(ParameterRecord& parameter, const ChartConstants& constants) {
  const PositionRange block = LastCompleteBlock(static_cast<int>(parameter.SampleDetails.size()),
                                                parameter.RecalcLimitAfterSamples);
  return SetBlockLimits(parameter, constants, block.begin, block.size());
}

// The median limits over the first `count` samples, or as many as there are.
void SetFirstBlockLimits(ParameterRecord& parameter, const ChartConstants& constants, int count) {
  SetBlockLimits(parameter, constants, 0, std::min<size_t>(count, parameter.SampleDetails.size()));
}

// Too few samples: the median chart shows the X-bar chart's limits.
void ShowXBarLimits(ParameterRecord& parameter) {
  parameter.UCLMedian = parameter.UCLXBar;
  parameter.LCLMedian = parameter.LCLXBar;
}

// The median chart's limits by the recalculation setting, over the samples that count now; the
// R-bar of the latest block where the limits follow repeated blocks.
std::optional<double> SetMedianChartLimits(ParameterRecord& parameter,
                                           const ChartConstants& constants) {
  const int precision = parameter.PrecisionInd + 1;
  const std::vector<double> medians = MediansOf(parameter, 0, parameter.Medians.size());
  // The samples that count, as the blocks are cut from them: one whose readings all lack a value
  // has no median, and still fills its place in its block.
  const int complete = static_cast<int>(parameter.SampleDetails.size());
  const int block = parameter.RecalcLimitAfterSamples;
  const bool repeated = parameter.RepetativeReCalc == "Y";
  const bool fixed = parameter.RepetativeReCalc == "N";

  if (repeated && block >= 1 && complete >= block) {
    return SetLatestBlockLimits(parameter, constants);
  }
  if (fixed && block >= 1 && complete >= block) {
    SetFirstBlockLimits(parameter, constants, block);
  } else if ((fixed && block >= 0) || (repeated && complete < block)) {
    ShowXBarLimits(parameter);
  } else if (!medians.empty()) {
    SetMedianLimits(
        parameter, constants.a2_median, MeanOf(medians, precision),
        RoundTo(AverageOf(parameter.SumSampleRange, parameter.SampleFigures.ranges), precision));
  }
  return std::nullopt;
}

}  // namespace

void FillMedians(ParameterRecord& parameter) {
  const std::span<const SampleDetailRecord> samples = parameter.SampleDetails;
  parameter.Medians.assign(samples.size(), std::nullopt);
  // Without a sample size there are no samples.
  if (parameter.SampleSize <= 0) return;
  const size_t size = parameter.SampleSize;
  const size_t held = parameter.Readings.size();
  std::vector<double> values;
  values.reserve(size);
  // Readings and samples both go in sample order: each sample takes its own readings in one pass,
  // its first `size` rows, of which a row without a value gives nothing. A sample with fewer rows
  // than its size is not complete and has no median, as on the pages.
  size_t at = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const int sample_no = samples[i].SampleNo;
    while (at < held && parameter.SampleNos[at] < sample_no) ++at;
    values.clear();
    size_t rows = 0;
    for (; at < held && parameter.SampleNos[at] == sample_no; ++at, ++rows) {
      if (rows < size && parameter.Readings[at]) values.push_back(*parameter.Readings[at]);
    }
    if (rows >= size && !values.empty()) parameter.Medians[i] = Median(values);
  }
}

void UpdateMedians(ParameterRecord& parameter, const ChartConstants& constants) {
  FillMedians(parameter);
  if (parameter.Readings.empty() || parameter.SampleSize <= 0) return;
  const int precision = parameter.PrecisionInd + 1;
  if (const std::optional<double> r_bar = SetMedianChartLimits(parameter, constants)) {
    parameter.UCLr = RoundTo(constants.d4 * *r_bar, precision);
    parameter.LCLr = RoundTo(constants.d3 * *r_bar, precision);
  }
}

void UpdateValuesForMedian(ParameterRecord& parameter, const ChartConstants& constants) {
  FillMedians(parameter);
  if (parameter.Readings.empty() || parameter.SampleSize <= 0) return;
  SetMedianChartLimits(parameter, constants);
}

void CalculateMedian(std::vector<JobRecord>& jobs) {
  Reporting("CalculateMedian()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        UpdateMedians(parameter, FetchStatsConstants(parameter.SampleSize));
      }
    }
  });
}

}  // namespace spc
