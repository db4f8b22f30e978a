#include "controlchart/cls_chart.h"

#include <cmath>
#include <limits>

#include "platform/error.h"
#include "shared/reporting.h"

namespace spc {

double clsChart::ScreenY(double reading) {
  constexpr double kNudge = 0.0001;
  if (ucl_ == lcl_) ucl_ = lcl_ + kNudge;
  // Only a copy moves: the caller's value is often a limit that is labelled afterwards.
  const double value = reading == lcl_ ? lcl_ + kNudge : reading;
  return Reporting("", [&] {
    // The lines are 16-bit positions, and so is the distance between them.
    const int span = lcl_position_ - ucl_position_;
    if (span < std::numeric_limits<std::int16_t>::min() ||
        span > std::numeric_limits<std::int16_t>::max()) {
      throw Error(ErrorNumber::kOverflow);
    }
    const double y = lcl_position_ - span / (ucl_ - lcl_) * (value - lcl_);
    if (!std::isfinite(y)) throw Error(ErrorNumber::kOverflow);
    return y;
  });
}

}  // namespace spc
