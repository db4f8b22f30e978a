/*
 * Checks thresholds from the highest down; 99 readings get 10 classes.
 */
#include "statistics/histogram_classes.h"

namespace spc {

int ClassCountFor(std::int64_t readings) {
  if (readings >= 250) return 20;
  if (readings >= 100) return 12;
  if (readings >= 50) return 10;
  return 7;
}

}  // namespace spc
