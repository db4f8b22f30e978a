// What the readings grid shows of a parameter: its samples and their readings.
#pragma once

#include <QDate>
#include <QTime>

#include <optional>
#include <vector>

#include "shared/job_tables.h"

namespace spc {

struct GridReading {
  int SampleNo = 0;
  std::optional<double> Reading;
  QDate ReadingDate;
  QTime ReadingTime;
};

struct GridSample {
  int SampleNo = 0;
  std::optional<double> XBar;
  std::optional<double> SampleRange;
  std::vector<GridReading> readings;  // In reading order.
};

// The numbers of the samples that count, in sample order.
std::vector<int> ReadGridSampleNos(const ParameterKey& key);
// The samples that count from sample `first` to sample `last`, in sample order, without their
// readings.
std::vector<GridSample> ReadGridSamples(const ParameterKey& key, int first, int last);
// Fills in the readings of `samples`, a consecutive run of the parameter's samples, in one read.
void ReadSampleReadings(const ParameterKey& key, std::vector<GridSample>& samples);
// The readings that count, in sample and reading order.
std::vector<GridReading> ReadGridReadings(const ParameterKey& key);

// The sample that is being filled: the highest sample that has readings but no row yet. Empty
// when every reading belongs to a closed sample.
std::optional<GridSample> ReadOpenSample(const ParameterKey& key);

}  // namespace spc
