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
  sums.figures = {sums.count, sums.count, sums.count};
  return sums;
}

}  // namespace spc
