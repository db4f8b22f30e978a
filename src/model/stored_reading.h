// One stored reading of a parameter, homogenised or not, as the statistics count it.
#pragma once

#include <optional>

namespace spc {

struct StoredReading {
  int SampleNo = 0;
  std::optional<double> Reading;
  bool Kept = false;          // Neither its own mark nor its sample row's leaves it out.
  bool InKeptSample = false;  // It has a sample row, and that sample is not homogenised.
};

}  // namespace spc
