/*
 * Selects stored readings and works out figures from them. SelectReadings reduces the stored rows
 * to plain values, and the mean, skewness and kurtosis work on such lists. Skewness and kurtosis
 * do not derive the mean and standard deviation themselves: the caller passes them in, and they
 * should describe the same readings. No state is kept between calls.
 */
#include "control/reading_statistics.h"

#include <cmath>

#include "platform/error.h"
#include "platform/rounding.h"
#include "statistics/standard_deviation.h"

namespace spc {
namespace {

bool Passes(const StoredReading& reading, ReadingFilter filter) {
  switch (filter) {
    case ReadingFilter::kOwnMark: return reading.Kept;
    case ReadingFilter::kKeptSample: return reading.InKeptSample;
    case ReadingFilter::kBoth: return reading.Kept && reading.InKeptSample;
  }
  return false;
}

double SumOfDeviations(std::span<const double> readings, const Standardisation& by, int power) {
  double sum = 0;
  for (const double reading : readings) sum += CalDeviation(reading, by, power);
  return sum;
}

}  // namespace

std::vector<double> SelectReadings(const StoredReadings& stored, ReadingFilter filter,
                                   const std::optional<SampleWindow>& window) {
  std::vector<double> values;
  values.reserve(stored.readings.size());
  for (const StoredReading& reading : stored.readings) {
    // The value is tested first because a stored reading may have none, and the next line
    // dereferences it.
    if (reading.Reading && Passes(reading, filter) && InWindow(window, reading.SampleNo)) {
      values.push_back(*reading.Reading);
    }
  }
  return values;
}

// Samples count by their window alone, while a reading must also have a value and its own mark.
WindowCounts CountInWindow(const StoredReadings& stored,
                           const std::optional<SampleWindow>& window) {
  WindowCounts counts;
  for (const StoredSample& sample : stored.samples) {
    counts.SampleCountInWindow += InWindow(window, sample.SampleNo) ? 1 : 0;
  }
  for (const StoredReading& reading : stored.readings) {
    const bool counted = reading.Reading && reading.Kept && InWindow(window, reading.SampleNo);
    counts.ReadingCountInWindow += counted ? 1 : 0;
  }
  return counts;
}

std::optional<double> CalculateStddeviation(const StoredReadings& stored, ReadingFilter filter,
                                            const std::optional<SampleWindow>& window) {
  const std::vector<double> values = SelectReadings(stored, filter, window);
  // No value tells an empty selection apart from readings whose spread is truly 0.
  if (values.empty()) return std::nullopt;
  return StandardDeviation(values);
}

std::optional<int> RecalcBlockCountOf(int reading_count, int sample_size, int recalc_after,
                                      const QString& repetitive) {
  if (recalc_after <= 0 || repetitive != u"Y") return std::nullopt;
  // Reached only when recalculation is on, so a zero sample size raises no error otherwise.
  if (sample_size == 0) throw Error(ErrorNumber::kDivisionByZero);
  // Only whole blocks count: 47 readings in samples of 5, recalculated after 4 samples, give 2.35
  // and so 2.
  return static_cast<int>(
      std::floor(static_cast<double>(reading_count) / sample_size / recalc_after));
}

double CalculateMean(std::span<const double> readings) {
  if (readings.empty()) return 0;
  double sum = 0;
  for (const double reading : readings) sum += reading;
  return sum / static_cast<double>(readings.size());
}

double CalDeviation(double reading, const Standardisation& by, int power) {
  // With no spread the division is impossible, and each reading counts as lying on the mean.
  if (by.std_dev == 0) return 0;
  return std::pow((reading - by.mean) / by.std_dev, power);
}

double CalculateSkewness(std::span<const double> readings, const Standardisation& by,
                         int decimals) {
  const double n = static_cast<double>(readings.size());
  const double denominator = (n - 1) * (n - 2);
  // One or two readings make the denominator 0. An empty list makes it 2, so it needs its own
  // test.
  if (readings.empty() || denominator == 0) return 0;
  // Readings 1, 2 and 6, with mean 3 and deviation √7, give about 1.458 before rounding.
  return RoundTo(n * SumOfDeviations(readings, by, 3) / denominator, decimals);
}

double CalculateKurtosis(std::span<const double> readings, const Standardisation& by,
                         int decimals) {
  // Without a spread the formula would leave a figure that depends on the count alone.
  if (by.std_dev == 0) return 0;
  const double n = static_cast<double>(readings.size());
  const double first_denominator = (n - 1) * (n - 2) * (n - 3);
  const double second_denominator = (n - 2) * (n - 3);
  // One to three readings make this denominator 0, which also covers the second one. For an empty
  // list it is -6, hence the separate test.
  if (readings.empty() || first_denominator == 0) return 0;
  const double first = (n + 1) * n * SumOfDeviations(readings, by, 4) / first_denominator;
  const double second = 3 * (n - 1) * (n - 1) / second_denominator;
  // Readings 1, 2, 3 and 4, with their sample deviation, give 12.3 - 13.5 = -1.2.
  return RoundTo(first - second, decimals);
}

}  // namespace spc
