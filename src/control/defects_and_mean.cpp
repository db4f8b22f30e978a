/*
 * Works out the deviation, the defects per million and the mean for the statistics panel from the
 * stored readings and samples. One window of last samples is settled first and applied to all that
 * is read from the store. The deviation comes next, as the defects estimate needs it, and the mean
 * of the readings last.
 */
#include "control/defects_and_mean.h"

#include "platform/number_text.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"

namespace spc {
namespace {

// With 100 % inspection the histogram's deviation is used as it is, and the window has no say in
// it.
double SigmaOf(const HistogramStatistics& statistics, const ParameterRecord& parameter,
               const StoredReadings& stored, const std::optional<SampleWindow>& window, double d2) {
  if (parameter.CentPercentInspInd == u"Y") return statistics.StdDev;
  // Samples of one reading have no range of their own: the moving ranges of the readings stand in.
  if (parameter.SampleSize == 1) {
    const std::vector<double> readings = SelectReadings(stored, ReadingFilter::kBoth, window);
    return SigmaFromRanges(MeanMovingRange(readings), d2).value_or(0);
  }
  // A sample without its range counts in neither the sum of the ranges nor their count.
  double ranges = 0;
  int with_range = 0;
  for (const StoredSample& sample : stored.samples) {
    // Ranges of 0.2, none and 0.4 give 0.6 over 2 samples, so 0.3; with a d2 of 2 the deviation is
    // 0.15.
    if (!InWindow(window, sample.SampleNo) || !sample.SampleRange) continue;
    ranges += *sample.SampleRange;
    ++with_range;
  }
  // Averaging would divide by 0 here, so the deviation is given as 0.
  if (with_range == 0) return 0;
  return SigmaFromRanges(AverageOf(ranges, with_range), d2).value_or(0);
}

std::optional<float> LimitThere(float limit, bool missing) {
  if (missing) return std::nullopt;
  return limit;
}

QString DpmCaption(double dpm) {
  if (dpm == 0) return "0";
  // The pattern has no compulsory digit, so a small value may come out as an empty text; it is
  // shown as "0".
  const QString text = FormatPattern(dpm, u"###########");
  return text.isEmpty() ? "0" : text;
}

}  // namespace

// 2.5 has one decimal and becomes "2.5000".
QString MeanCaption(double mean) {
  constexpr int kMostDecimals = 4;
  const int decimals = DecimalsShown(mean, kMostDecimals);
  if (decimals >= 1 && decimals < kMostDecimals) return FormatPattern(mean, u"##0.0000");
  return FormatPattern(mean, u"##0.####");
}

std::optional<DefectsAndMean> DisplayDPMMean(const HistogramStatistics& statistics,
                                             const ParameterRecord& parameter,
                                             const StoredReadings& stored, double d2,
                                             const DefectsPerMillion& defects_per_million) {
  const std::optional<SampleWindow> window = stored.LastSamples(parameter.CpkPpkLastSamples);
  // No window at all means that every sample counts; a window equal to the default one holds no
  // sample and gives no result.
  if (window && *window == SampleWindow{}) return std::nullopt;
  DefectsAndMean result;
  result.Sigma = SigmaOf(statistics, parameter, stored, window, d2);
  const std::vector<double> readings = SelectReadings(stored, ReadingFilter::kOwnMark, window);
  result.NoOfReadings = static_cast<int>(readings.size());
  // The estimate takes the histogram's mean, even when the mean of the readings replaces it in the
  // result below.
  result.DPMCaption = DpmCaption(defects_per_million(
      LimitThere(statistics.USLValue, statistics.USLMissing),
      LimitThere(statistics.LSLValue, statistics.LSLMissing), statistics.Mean, result.Sigma));
  double mean = statistics.Mean;
  if (!readings.empty()) result.Mean = mean = CalculateMean(readings);
  result.MeanCaption = MeanCaption(mean);
  return result;
}

}  // namespace spc
