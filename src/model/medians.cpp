#include "model/medians.h"

#include <numeric>
#include <span>

#include "platform/error.h"
#include "platform/rounding.h"
#include "statistics/control_limits.h"
#include "statistics/median.h"
#include "statistics/sample_window.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "model/sample_sums.h"

namespace spc {
namespace {

void FillMedians(ParameterRecord& parameter) {
  const size_t size = parameter.SampleSize;
  parameter.Medians.clear();
  parameter.Medians.reserve(parameter.Readings.size() / size);
  std::vector<double> sample;
  sample.reserve(size);
  for (const std::optional<double>& reading : parameter.Readings) {
    if (!reading) throw Error(ErrorNumber::kInvalidUseOfNull);
    sample.push_back(*reading);
    if (sample.size() < size) continue;
    parameter.Medians.push_back(Median(sample));
    sample.clear();
  }
}

double MeanOf(std::span<const double> values, int precision) {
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

}  // namespace

void UpdateMedians(ParameterRecord& parameter, const ChartConstants& constants) {
  if (parameter.Readings.empty()) {
    parameter.Medians.clear();
    return;
  }
  if (parameter.SampleSize <= 0) throw Error(ErrorNumber::kDivisionByZero);
  FillMedians(parameter);

  const int precision = parameter.PrecisionInd + 1;
  const std::span<const double> medians = parameter.Medians;
  const std::span<const SampleDetailRecord> samples = parameter.SampleDetails;
  const int complete = static_cast<int>(medians.size());
  const int block = parameter.RecalcLimitAfterSamples;
  const bool repeated = parameter.RepetativeReCalc == "Y";
  const bool fixed = parameter.RepetativeReCalc == "N";

  if (repeated && block >= 1 && complete >= block) {
    const PositionRange window = LastCompleteBlock(complete, block);
    const PositionRange written = LastCompleteBlock(static_cast<int>(samples.size()), block);
    const double r_bar = RBarOf(samples.subspan(written.begin, written.size()), precision);
    SetMedianLimits(parameter, constants.a2_median,
                    MeanOf(medians.subspan(window.begin, window.size()), precision), r_bar);
    parameter.UCLr = RoundTo(constants.d4 * r_bar, precision);
    parameter.LCLr = RoundTo(constants.d3 * r_bar, precision);
  } else if (fixed && block >= 1 && complete >= block) {
    const double r_bar = RBarOf(samples.first(std::min<size_t>(block, samples.size())), precision);
    SetMedianLimits(parameter, constants.a2_median, MeanOf(medians.first(block), precision), r_bar);
  } else if ((fixed && block >= 0) || (repeated && complete < block)) {
    // Too few samples: the median chart shows the X-bar chart's limits.
    parameter.UCLMedian = parameter.UCLXBar;
    parameter.LCLMedian = parameter.LCLXBar;
  } else if (complete > 0) {
    SetMedianLimits(parameter, constants.a2_median, MeanOf(medians, precision),
                    RoundTo(parameter.SumSampleRange / complete, precision));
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
