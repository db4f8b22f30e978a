#include "model/sample_sums.h"

namespace spc {

SampleSums SumsOf(std::span<const SampleDetailRecord> samples) {
  SampleSums sums;
  for (const SampleDetailRecord& sample : samples) {
    sums.means += sample.XBar;
    sums.ranges += sample.SampleRange;
    sums.deviations += sample.StdDeviation;
    ++sums.count;
  }
  return sums;
}

}  // namespace spc
