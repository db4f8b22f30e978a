#include "model/medians.h"

#include <numeric>
#include <optional>
#include <span>

#include "statistics/control_limits.h"
#include "statistics/median.h"
#include "statistics/sample_window.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "model/sample_sums.h"

namespace spc {
namespace {

// 0 for none.
double MeanOf(std::span<const double> values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// The mean range of written samples; 0 for none.
double RBarOf(std::span<const SampleDetailRecord> samples) {
  const std::optional<SampleAverages> averages = AveragesOf(SumsOf(samples));
  return averages ? averages->r_bar : 0;
}

// Only the limits are rounded, never their centre or R-bar.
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

// The median limits over the written samples of `block`.
void SetBlockLimits(ParameterRecord& parameter, const ChartConstants& constants,
                    const PositionRange& block) {
  SetMedianLimits(parameter, constants.a2_median,
                  MeanOf(MediansOf(parameter, block.begin, block.size())),
                  RBarOf(std::span(parameter.SampleDetails).subspan(block.begin, block.size())));
}

// Too few samples: the median chart shows the X-bar chart's limits.
void ShowXBarLimits(ParameterRecord& parameter) {
  parameter.UCLMedian = parameter.UCLXBar;
  parameter.LCLMedian = parameter.LCLXBar;
}

// The median chart's limits by the recalculation setting, over the samples that count now: fixed
// once or repeated, over the same blocks as the stored control limits, under which the stored
// range limits stand.
void SetMedianChartLimits(ParameterRecord& parameter, const ChartConstants& constants) {
  const std::vector<double> medians = MediansOf(parameter, 0, parameter.Medians.size());
  // The samples that count, as the blocks are cut from them: one whose readings all lack a value
  // has no median, and still fills its place in its block.
  const int complete = static_cast<int>(parameter.SampleDetails.size());
  const int block = parameter.RecalcLimitAfterSamples;
  const bool repeated = parameter.RepetativeReCalc == "Y";
  const bool fixed = parameter.RepetativeReCalc == "N";

  if ((repeated || fixed) && block >= 1 && complete >= block) {
    SetBlockLimits(parameter, constants,
                   LimitBlocks(complete, block, repeated, repeated && Globals().CalCtrlLimit));
  } else if ((fixed && block >= 0) || (repeated && complete < block)) {
    ShowXBarLimits(parameter);
  } else if (!medians.empty()) {
    SetMedianLimits(parameter, constants.a2_median, MeanOf(medians),
                    AverageOf(parameter.SumSampleRange, parameter.SampleFigures.ranges));
  }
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

void UpdateValuesForMedian(ParameterRecord& parameter, const ChartConstants& constants) {
  FillMedians(parameter);
  if (parameter.Readings.empty() || parameter.SampleSize <= 0) return;
  SetMedianChartLimits(parameter, constants);
}

void CalculateMedian(std::vector<JobRecord>& jobs) {
  Reporting("CalculateMedian()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        UpdateValuesForMedian(parameter, FetchStatsConstants(parameter.SampleSize));
      }
    }
  });
}

}  // namespace spc
