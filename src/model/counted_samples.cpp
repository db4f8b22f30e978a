/*
 * Rebuilds per-sample figures from readings in memory and condenses them into the averages that
 * control limits need. LoadedCountedFigures groups the flat reading list into samples, SumsOf adds
 * up those within a window, and LimitAverages turns the sums into averages. All of it works on
 * unrounded figures.
 */
#include "model/counted_samples.h"

#include <algorithm>

#include "limits/sample_queries.h"

namespace spc {

CountedSample SampleOf(int sample_no, const std::vector<double>& readings) {
  const ReadingFigures figures = FiguresOfReadings(readings);
  return {sample_no, figures.mean, figures.range, figures.deviation,
          static_cast<int>(readings.size())};
}

CountedFigures LoadedCountedFigures(const ParameterRecord& parameter, int sample_no,
                                    const std::vector<double>& readings) {
  CountedFigures counted;
  counted.spread.reserve(parameter.Readings.size() + readings.size());
  // Only a sample whose row counts: not one left out, nor one that another system left without
  // its row.
  const auto has_counted_row = [&](int number) {
    // The binary search needs SampleDetails in ascending order of SampleNo; out of order, samples
    // that count could be missed.
    return std::ranges::binary_search(parameter.SampleDetails, number, {},
                                      &SampleDetailRecord::SampleNo);
  };
  std::vector<double> sample;
  const auto close = [&](int number) {
    // A sample whose readings are all without a value leaves no entry, so no mean is taken over
    // nothing.
    if (sample.empty()) return;
    counted.samples.push_back(SampleOf(number, sample));
    sample.clear();
  };
  bool counts = false;
  for (size_t i = 0; i < parameter.Readings.size(); ++i) {
    const int number = parameter.SampleNos[i];
    // A change of number closes the previous sample, so the readings of one sample must lie
    // together. With numbers 4, 4, 5, 5 and `sample_no` 5, sample 4 is closed at the third reading
    // and the loaded 5s are skipped in favour of `readings`.
    if (i == 0 || parameter.SampleNos[i - 1] != number) {
      if (i > 0) close(parameter.SampleNos[i - 1]);
      counts = number != sample_no && has_counted_row(number);
    }
    if (!counts || !parameter.Readings[i]) continue;
    counted.spread.push_back(*parameter.Readings[i]);
    sample.push_back(*parameter.Readings[i]);
  }
  // No change of number follows the last sample, so it is closed here.
  if (!parameter.SampleNos.empty()) close(parameter.SampleNos.back());
  counted.spread.insert(counted.spread.end(), readings.begin(), readings.end());
  // The saved sample goes last whatever its number; with no readings it is left out altogether.
  if (!readings.empty()) counted.samples.push_back(SampleOf(sample_no, readings));
  return counted;
}

SampleSums SumsOf(const std::vector<CountedSample>& samples, std::optional<SampleWindow> window) {
  SampleSums sums;
  for (const CountedSample& sample : samples) {
    if (window && (sample.sample_no <= window->after || sample.sample_no > window->last)) continue;
    sums.Add(sample.mean, sample.range, sample.deviation);
  }
  return sums;
}

namespace {

// The mean of the readings of the window's samples.
double MeanOfReadings(const std::vector<CountedSample>& samples, const SampleWindow& window) {
  // Each mean is weighted by its readings: means 2 of two readings and 5 of one give 9 / 3 = 3,
  // not 3.5. LimitAverages calls this only once AveragesOf has found a sample, which keeps the
  // divisor above 0 when each sample has a reading.
  double total = 0;
  int readings = 0;
  for (const CountedSample& sample : samples) {
    if (!window.Contains(sample.sample_no)) continue;
    total += sample.mean * sample.readings;
    readings += sample.readings;
  }
  return total / readings;
}

}  // namespace

std::optional<SampleAverages> LimitAverages(const std::vector<CountedSample>& samples,
                                            const SampleWindow& window, bool full_inspection) {
  std::optional<SampleAverages> averages = AveragesOf(SumsOf(samples, window));
  if (averages && full_inspection) averages->x_double_bar = MeanOfReadings(samples, window);
  return averages;
}

}  // namespace spc
