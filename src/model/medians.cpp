#include "model/medians.h"

#include <algorithm>
#include <numeric>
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

// Whether `sample_no` is one of `samples`, which go in sample order.
bool OneOf(std::span<const SampleDetailRecord> samples, int sample_no) {
  return std::ranges::binary_search(samples, sample_no, {}, &SampleDetailRecord::SampleNo);
}

// The medians of `samples`, matched to them by sample number: a sample whose places all lack a
// value has none, nor has one between them that does not count.
std::vector<double> MediansOf(const ParameterRecord& parameter,
                              std::span<const SampleDetailRecord> samples) {
  std::vector<double> medians;
  const size_t size = parameter.SampleSize;
  if (samples.empty() || size == 0) return medians;
  const std::span<const std::optional<double>> readings = parameter.Readings;
  size_t median = 0;
  for (size_t start = 0; start + size <= readings.size() && median < parameter.Medians.size();
       start += size) {
    if (std::ranges::none_of(readings.subspan(start, size),
                             [](const auto& reading) { return reading.has_value(); })) {
      continue;
    }
    if (OneOf(samples, parameter.SampleNos[start])) medians.push_back(parameter.Medians[median]);
    ++median;
  }
  return medians;
}

// The median limits over `samples`; returns their R-bar.
double SetBlockLimits(ParameterRecord& parameter, const ChartConstants& constants,
                      std::span<const SampleDetailRecord> samples) {
  const int precision = parameter.PrecisionInd + 1;
  const double r_bar = RBarOf(samples, precision);
  SetMedianLimits(parameter, constants.a2_median, MeanOf(MediansOf(parameter, samples), precision),
                  r_bar);
  return r_bar;
}

// The median limits over the last complete block of samples; returns the block's R-bar.
double SetLatestBlockLimits(ParameterRecord& parameter, const ChartConstants& constants) {
  const std::span<const SampleDetailRecord> samples = parameter.SampleDetails;
  const PositionRange block =
      LastCompleteBlock(static_cast<int>(samples.size()), parameter.RecalcLimitAfterSamples);
  return SetBlockLimits(parameter, constants, samples.subspan(block.begin, block.size()));
}

// The median limits over the first `count` samples, or as many as there are.
void SetFirstBlockLimits(ParameterRecord& parameter, const ChartConstants& constants, int count) {
  const std::span<const SampleDetailRecord> samples = parameter.SampleDetails;
  SetBlockLimits(parameter, constants, samples.first(std::min<size_t>(count, samples.size())));
}

// Too few samples: the median chart shows the X-bar chart's limits.
void ShowXBarLimits(ParameterRecord& parameter) {
  parameter.UCLMedian = parameter.UCLXBar;
  parameter.LCLMedian = parameter.LCLXBar;
}

}  // namespace

void FillMedians(ParameterRecord& parameter) {
  parameter.Medians.clear();
  // Without a sample size there are no samples.
  if (parameter.SampleSize <= 0) return;
  const size_t size = parameter.SampleSize;
  parameter.Medians.reserve(parameter.Readings.size() / size);
  std::vector<double> sample;
  sample.reserve(size);
  size_t places = 0;
  for (const std::optional<double>& reading : parameter.Readings) {
    // A row without a value holds its place in the sample, and gives the median nothing.
    if (reading) sample.push_back(*reading);
    if (++places < size) continue;
    if (!sample.empty()) parameter.Medians.push_back(Median(sample));
    sample.clear();
    places = 0;
  }
}

void UpdateMedians(ParameterRecord& parameter, const ChartConstants& constants) {
  FillMedians(parameter);
  if (parameter.Readings.empty() || parameter.SampleSize <= 0) return;

  const int precision = parameter.PrecisionInd + 1;
  const std::span<const double> medians = parameter.Medians;
  // The samples that count, as the blocks are cut from them: one whose places all lack a value
  // has no median, and still fills its place in its block where its row was left.
  const int complete = static_cast<int>(parameter.SampleDetails.size());
  const int block = parameter.RecalcLimitAfterSamples;
  const bool repeated = parameter.RepetativeReCalc == "Y";
  const bool fixed = parameter.RepetativeReCalc == "N";

  if (repeated && block >= 1 && complete >= block) {
    const double r_bar = SetLatestBlockLimits(parameter, constants);
    parameter.UCLr = RoundTo(constants.d4 * r_bar, precision);
    parameter.LCLr = RoundTo(constants.d3 * r_bar, precision);
  } else if (fixed && block >= 1 && complete >= block) {
    SetFirstBlockLimits(parameter, constants, block);
  } else if ((fixed && block >= 0) || (repeated && complete < block)) {
    ShowXBarLimits(parameter);
  } else if (!medians.empty()) {
    SetMedianLimits(
        parameter, constants.a2_median, MeanOf(medians, precision),
        RoundTo(AverageOf(parameter.SumSampleRange, parameter.SampleFigures.ranges), precision));
  }
}

void UpdateValuesForMedian(ParameterRecord& parameter, const ChartConstants& constants) {
  FillMedians(parameter);
  const int block = parameter.RecalcLimitAfterSamples;
  if (block <= 0 || parameter.SampleSize <= 0) return;
  const int held = static_cast<int>(parameter.Readings.size());
  const int whole_samples = held / parameter.SampleSize;
  const bool sample_open = held % parameter.SampleSize != 0;
  if (parameter.RepetativeReCalc == u"Y") {
    if (parameter.SampleCount < block) {
      ShowXBarLimits(parameter);
    } else if (!sample_open && whole_samples % block == 0) {
      SetLatestBlockLimits(parameter, constants);
    }
  } else if (parameter.RepetativeReCalc == u"N") {
    if (whole_samples < block || held == 0) {
      ShowXBarLimits(parameter);
    } else if (!sample_open) {
      SetFirstBlockLimits(parameter, constants, std::min(parameter.SampleCount, block));
    }
  }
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
