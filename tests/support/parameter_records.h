// Parameter records built in memory for the tests of their limits.
#pragma once

#include "model/parameter_record.h"

namespace spc {

// The limits a record holds before it is worked out again.
struct StoredLimits {
  double lcl_x = 0;
  double ucl_x = 0;
  double lcl_r = 0;
  double ucl_r = 0;
};

// A parameter at two decimals with the recalculation rule ("Y", "N", ...), sample size and block
// of samples given, and no readings.
ParameterRecord RecalculatedParameter(const char* rule, int sample_size, int block,
                                      const StoredLimits& limits);

}  // namespace spc
