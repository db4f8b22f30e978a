#include "control/histogram_build.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "statistics/histogram_classes.h"

namespace spc {
namespace {

// A value rounded to `decimals` as a single-precision figure.
float RoundedFloat(float value, int decimals) {
  return static_cast<float>(RoundTo(value, decimals));
}

// The loaded readings with a value from the window's first sample on.
std::vector<HistogramPoint> HistogramRows(const ParameterRecord& parameter,
                                          const std::optional<SampleWindow>& window) {
  std::vector<HistogramPoint> rows;
  const int loaded = static_cast<int>(parameter.Readings.size());
  for (int i = 0; i < loaded; ++i) {
    if (!parameter.Readings[i] || (window && !FromWindowOn(window, parameter.SampleNos[i])))
      continue;
    rows.push_back({.SampleNo = i + 1, .value = *parameter.Readings[i]});
  }
  return rows;
}

void CountAgainstLimits(HistogramStatistics& statistics, const std::vector<HistogramPoint>& rows) {
  for (const HistogramPoint& row : rows) {
    const float value = static_cast<float>(row.value);
    statistics.XMax = std::max(statistics.XMax, value);
    statistics.XMin = std::min(statistics.XMin, value);
    // A one-sided tolerance, or a missing limit, leaves a side without a limit to count against.
    if (value < statistics.LSLValue && statistics.OneSidedInd != u"U" && !statistics.LSLMissing)
      ++statistics.BelowLSLCount;
    if (value > statistics.USLValue && statistics.OneSidedInd != u"L" && !statistics.USLMissing)
      ++statistics.AboveUSLCount;
  }
}

std::vector<double> ValuesOf(const std::vector<HistogramPoint>& rows) {
  std::vector<double> values;
  values.reserve(rows.size());
  for (const HistogramPoint& row : rows) values.push_back(row.value);
  return values;
}

// Classes are closed below and open above; below the first bound is class 1, at or above the
// last bound the last class.
void CountClasses(HistogramStatistics& statistics, const std::vector<HistogramPoint>& rows) {
  const int classes = statistics.NoOfClasses;
  statistics.ArrCntOfClsInterval.assign(classes + 1, 0.0F);
  for (const HistogramPoint& row : rows) {
    for (int j = 1; j <= classes; ++j) {
      // In single precision, step by step, as the drawing places the bars.
      const float width = static_cast<float>(j) * statistics.ClassWidth;
      const float bound = width + statistics.XMin;
      if (row.value < bound || j == classes) {
        statistics.ArrCntOfClsInterval[j - 1] += 1;
        break;
      }
    }
  }
}

void CopyParameter(HistogramStatistics& statistics, const ParameterRecord& parameter) {
  statistics.DecimalsShown = parameter.PrecisionInd + 1;
  statistics.USLValue = static_cast<float>(parameter.USLValue);
  statistics.LSLValue = static_cast<float>(parameter.LSLValue);
  statistics.USLMissing = parameter.USLMissing;
  statistics.LSLMissing = parameter.LSLMissing;
  statistics.LCLXBar = parameter.LCLXBar;
  statistics.UCLXBar = parameter.UCLXBar;
  statistics.OneSidedInd = parameter.OneSidedInd;
  statistics.NominalValue = parameter.NominalValue;
  statistics.RepetativeReCalc = parameter.RepetativeReCalc;
  // A row without a value holds a place among the readings and is none.
  statistics.NoOfReadings = static_cast<int>(std::ranges::count_if(
      parameter.Readings,
      [](const std::optional<double>& reading) { return reading.has_value(); }));
}

// Nothing of the previous histogram, possibly another parameter's, may show through.
void Clear(HistogramStatistics& statistics) {
  statistics.Mean = 0;
  statistics.XMax = 0;
  statistics.XMin = 0;
  statistics.LowerTol = 0;
  statistics.UpperTol = 0;
  statistics.CalculatedStdDev = 0;
  statistics.StdDev = 0;
  statistics.ClassWidth = 0;
  std::ranges::fill(statistics.ArrCntOfClsInterval, 0.0F);
}

}  // namespace

HistogramBuild AppendRstDetailHist(HistogramStatistics& statistics,
                                   const ParameterRecord& parameter, const StoredReadings& stored,
                                   const std::optional<SampleWindow>& window) {
  HistogramBuild build;
  Clear(statistics);
  CopyParameter(statistics, parameter);
  const int loaded = statistics.NoOfReadings;
  if (loaded == 0) return build;

  statistics.BelowLSLCount = 0;
  statistics.AboveUSLCount = 0;
  const ReadingCounts& counts = build.counts.emplace(CalculateTotalNoOfReadings(stored, window));
  build.captions.TotalReadings = counts.TotalReadingsCaption;
  // The database's window may hold more readings than were loaded.
  statistics.NoOfReadings = std::min(counts.NoOfReadings.value_or(loaded), loaded);
  statistics.XMin = 1;

  const std::vector<double> in_kept_samples = SelectReadings(stored, ReadingFilter::kBoth, window);
  if (!in_kept_samples.empty()) {
    statistics.XMax = static_cast<float>(std::ranges::max(in_kept_samples));
    statistics.XMin = static_cast<float>(std::ranges::min(in_kept_samples));
  }
  build.rows = HistogramRows(parameter, window);
  CountAgainstLimits(statistics, build.rows);
  const std::vector<double> row_values = ValuesOf(build.rows);
  if (in_kept_samples.empty() && !row_values.empty()) {
    statistics.XMax = static_cast<float>(std::ranges::max(row_values));
  }

  const bool bounded = window && window->after > 0 && window->last > 0;
  const std::vector<double> own =
      SelectReadings(stored, ReadingFilter::kOwnMark, bounded ? window : std::nullopt);
  if (!own.empty()) {
    statistics.XMin = static_cast<float>(RoundTo(std::ranges::min(own), 4));
  }
  build.captions.Above = QString::number(statistics.AboveUSLCount);
  build.captions.Below = QString::number(statistics.BelowLSLCount);

  const std::vector<double> both = SelectReadings(stored, ReadingFilter::kBoth, window);
  // Before the first sample is complete the mean comes from the charted readings.
  statistics.Mean = counts.counts.ReadingCountInWindow > 0 && !both.empty()
                        ? CalculateMean(both)
                        : CalculateMean(row_values);

  const bool every_part = parameter.CentPercentInspInd == u"Y";
  const int decimals = statistics.DecimalsShown;
  if (const auto deviation = CalculateStddeviation(
          stored, every_part ? ReadingFilter::kOwnMark : ReadingFilter::kBoth, window)) {
    statistics.CalculatedStdDev = *deviation;
  }
  statistics.StdDev = std::max(statistics.CalculatedStdDev, 0.0);
  statistics.LowerTol = RoundTo(statistics.Mean - 3 * statistics.StdDev, decimals);
  statistics.UpperTol = RoundTo(statistics.Mean + 3 * statistics.StdDev, decimals);

  const Standardisation by{statistics.Mean, statistics.StdDev};
  statistics.Skewness = CalculateSkewness(both, by, decimals);
  statistics.Kurtosis = CalculateKurtosis(both, by, decimals);
  statistics.ReadingsMean = CalculateMean(both);
  build.captions.Skewness = GeneralText(statistics.Skewness);
  build.captions.Kurtosis = GeneralText(statistics.Kurtosis);

  const float range = RoundedFloat(statistics.XMax - statistics.XMin, decimals);
  // Counted afresh for every build, never the class count of an earlier job.
  statistics.NoOfClasses = ClassCountFor(statistics.NoOfReadings);
  statistics.ClassWidth =
      RoundedFloat(range / static_cast<float>(statistics.NoOfClasses), decimals);
  CountClasses(statistics, build.rows);

  // The final deviation takes the other readings: those of the complete samples for a parameter
  // inspected in full, the open sample's too otherwise.
  if (const auto deviation = CalculateStddeviation(
          stored, every_part ? ReadingFilter::kBoth : ReadingFilter::kOwnMark, window)) {
    statistics.CalculatedStdDev = *deviation;
  }
  statistics.StdDev = statistics.CalculatedStdDev;
  return build;
}

}  // namespace spc
