/*
 * Builds a record from the rule, sizes and limits given, fixing the precision at 2 and leaving
 * every other field at its default.
 */
#include "support/parameter_records.h"

namespace spc {

ParameterRecord RecalculatedParameter(const char* rule, int sample_size, int block,
                                      const StoredLimits& limits) {
  return {.RepetativeReCalc = rule,
          .SampleSize = sample_size,
          .PrecisionInd = 2,
          .RecalcLimitAfterSamples = block,
          .LCLXBar = limits.lcl_x,
          .UCLXBar = limits.ucl_x,
          .LCLr = limits.lcl_r,
          .UCLr = limits.ucl_r};
}

}  // namespace spc
