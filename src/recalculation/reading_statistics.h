// Counts, deviation, mean, skewness and kurtosis of a parameter's readings.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "recalculation/stored_readings.h"

namespace spc {

// Which readings a statistic takes.
enum class ReadingFilter {
  kOwnMark,  // Those that count, the open sample's included.
  kBoth,     // Those that count in samples with a row.
};

// The readings with a value that pass the filter and lie in the window, in stored order.
std::vector<double> SelectReadings(const StoredReadings& stored, ReadingFilter filter,
                                   const std::optional<SampleWindow>& window);

struct WindowCounts {
  int SampleCountInWindow = 0;   // Samples that are not homogenised.
  int ReadingCountInWindow = 0;  // Readings with a value that are not homogenised.
  // Those and the rows without a value, which keep their place among them.
  int ReadingPlacesInWindow = 0;
};

WindowCounts CountInWindow(const StoredReadings& stored, const std::optional<SampleWindow>& window);

// The sample standard deviation of the selected readings; none when there is no reading.
std::optional<double> CalculateStddeviation(const StoredReadings& stored, ReadingFilter filter,
                                            const std::optional<SampleWindow>& window);

// The centre and spread by which skewness and kurtosis standardise: the histogram's, not those of
// the readings passed.
struct Standardisation {
  double mean = 0;
  double std_dev = 0;
};

// 0 for no readings.
double CalculateMean(std::span<const double> readings);
// ((reading - mean) / deviation) to the power; 0 when the deviation is 0.
double CalDeviation(double reading, const Standardisation& by, int power);
// Both rounded to `decimals`; 0 when there are too few readings for the formula or no spread.
double CalculateSkewness(std::span<const double> readings, const Standardisation& by, int decimals);
double CalculateKurtosis(std::span<const double> readings, const Standardisation& by, int decimals);

}  // namespace spc
