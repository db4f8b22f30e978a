#include "controlchart/cls_chart.h"

#include <cmath>

#include "platform/error.h"
#include "shared/reporting.h"

namespace spc {

double clsChart::ScreenY(double reading) {
  constexpr double kNudge = 0.0001;
  if (ucl_ == lcl_) ucl_ = lcl_ + kNudge;
  // Only a copy moves: the caller's value is often a limit that is labelled afterwards.
  const double value = reading == lcl_ ? lcl_ + kNudge : reading;
  return Reporting("", [&] {
    // Tall canvases take the lines far apart, so the distance is not held in 16 bits.
    const double span = static_cast<double>(lcl_position_) - ucl_position_;
    const double y = lcl_position_ - span / (ucl_ - lcl_) * (value - lcl_);
    // The nudge is lost on limits too large for it.
    if (!std::isfinite(y)) throw Error(ErrorNumber::kOverflow);
    return y;
  });
}

}  // namespace spc
