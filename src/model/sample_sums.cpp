/*
 * Feeds each sample's mean, range and standard deviation, in order, to one accumulator.
 */
#include "model/sample_sums.h"

namespace spc {

SampleSums SumsOf(std::span<const SampleDetailRecord> samples) {
  SampleSums sums;
  for (const SampleDetailRecord& sample : samples) {
    sums.Add(sample.XBar, sample.SampleRange, sample.StdDeviation);
  }
  return sums;
}

}  // namespace spc
