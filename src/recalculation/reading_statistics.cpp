/*
 * Picks and counts a parameter's stored readings, and hands the values to the statistics library
 * for deviation, mean, skewness and kurtosis. The functions that walk StoredReadings rely on the
 * marks that ReadStoredReadings has already settled, so nothing here goes back to the database.
 * The mean, skewness and kurtosis take plain values, such as those that SelectReadings returns.
 */
#include "recalculation/reading_statistics.h"

#include <cmath>

#include "platform/error.h"
#include "platform/rounding.h"
#include "statistics/distribution_shape.h"
#include "statistics/standard_deviation.h"
#include "statistics/standardised.h"

namespace spc {
namespace {

bool Passes(const StoredReading& reading, ReadingFilter filter) {
  switch (filter) {
    case ReadingFilter::kOwnMark: return reading.Kept;
    // Kept is already false for a reading whose sample row is homogenised, so the second test
    // drops only the readings of a sample without a row, that is the open one.
    case ReadingFilter::kBoth: return reading.Kept && reading.InKeptSample;
  }
  return false;
}

}  // namespace

std::vector<double> SelectReadings(const StoredReadings& stored, ReadingFilter filter,
                                   const std::optional<SampleWindow>& window) {
  std::vector<double> values;
  values.reserve(stored.readings.size());
  for (const StoredReading& reading : stored.readings) {
    if (reading.Reading && Passes(reading, filter) && InWindow(window, reading.SampleNo)) {
      values.push_back(*reading.Reading);
    }
  }
  return values;
}

WindowCounts CountInWindow(const StoredReadings& stored,
                           const std::optional<SampleWindow>& window) {
  WindowCounts counts;
  for (const StoredSample& sample : stored.samples) {
    // stored.samples holds kept samples only, so the window is the one test left here.
    counts.SampleCountInWindow += InWindow(window, sample.SampleNo) ? 1 : 0;
  }
  for (const StoredReading& reading : stored.readings) {
    if (!reading.Kept || !InWindow(window, reading.SampleNo)) continue;
    // A kept row without a value raises only the places: three kept rows, one of them NULL, give 3
    // places and 2 readings.
    counts.ReadingPlacesInWindow += 1;
    counts.ReadingCountInWindow += reading.Reading ? 1 : 0;
  }
  return counts;
}

std::optional<double> CalculateStddeviation(const StoredReadings& stored, ReadingFilter filter,
                                            const std::optional<SampleWindow>& window) {
  const std::vector<double> values = SelectReadings(stored, filter, window);
  if (values.empty()) return std::nullopt;
  return StandardDeviation(values);
}

double CalculateMean(std::span<const double> readings) { return MeanOf(readings); }

double CalDeviation(double reading, const Standardisation& by, int power) {
  return StandardisedPower(reading, by.mean, by.std_dev, power);
}

double CalculateSkewness(std::span<const double> readings, const Standardisation& by,
                         int decimals) {
  return SampleSkewness(readings, by.mean, by.std_dev, decimals);
}

double CalculateKurtosis(std::span<const double> readings, const Standardisation& by,
                         int decimals) {
  // Without a spread the formula would leave a figure that depends on the count alone.
  if (by.std_dev == 0) return 0;
  return SampleExcessKurtosis(readings, by.mean, by.std_dev, decimals);
}

}  // namespace spc
