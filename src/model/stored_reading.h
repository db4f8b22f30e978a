// One stored reading of a parameter, homogenised or not, as the statistics count it.
#pragma once

#include <optional>

namespace spc {

struct StoredReading {
  int SampleNo = 0;
  std::optional<double> Reading;
  bool Kept = false;          // The reading itself is not homogenised.
  bool InKeptSample = false;  // It has a sample row, and that sample is not homogenised.
};

}  // namespace spc
