// The short-term capability shown beside a parameter: Ppk over its last readings and Cpk over its
// last samples, worked out from the samples and readings already loaded.
#pragma once

#include <QString>

#include <optional>
#include <span>

#include "statistics/tolerance.h"

namespace spc {

// A written sample that counts in statistics; another system may leave a figure of it NULL.
struct WrittenSample {
  int sample_no = 0;
  std::optional<double> mean;
  std::optional<double> range;
};

struct ShortTermData {
  // The readings that count, in the order of sample and serial number; a missing one is empty.
  std::span<const std::optional<double>> readings;
  std::span<const int> reading_sample_nos;
  std::span<const WrittenSample> samples;  // In ascending order.
  int sample_in_progress = 0;              // Its readings have no sample row yet.
  int sample_size = 0;
  int precision = 0;
  Tolerance tolerance;
  double d2 = 0;
};

// A sample that the reading road has just completed and not yet written.
struct CompletedSample {
  double mean = 0;
  double range = 0;
};

struct ShortTermIndex {
  double index = 0;
  int window = 0;          // Readings or samples that the index is meant to cover.
  int from_sample_no = 0;  // Where its window starts; 0 from the first sample.

  // "1.27[30]".
  QString Text() const;
};

// Ppk over the last `window` readings that exist, those of the sample in progress first.
ShortTermIndex PpkForLastSpecifiedReadings(const ShortTermData& data, int window = 30);

// Cpk over the last `window` samples, with sigma = R-bar / d2 whatever the calculation method (for
// samples of one reading R-bar is the mean moving range of the window's readings); an unknown
// indicator takes the lower index. None without readings of written samples, and none
// without a d2 for the sample size.
std::optional<ShortTermIndex> CpkForLastSpecifiedSamples(
    const ShortTermData& data, std::optional<CompletedSample> pending = std::nullopt,
    int window = 25);

}  // namespace spc
