// The capability indices of a process against its specification limits.
#pragma once

#include <optional>

#include "statistics/tolerance.h"

namespace spc {

// Cp and Cpk for a short-term sigma, or Pp and Ppk for the overall standard deviation.
struct Capability {
  double potential = 0;  // Cp or Pp: (USL - LSL) / 6 sigma
  double centred = 0;    // Cpk or Ppk: the distance to the nearer limit over 3 sigma
  bool operator==(const Capability&) const = default;
};

// The potential index is 0 unless both limits apply; both indices are 0 for a sigma that is not
// positive and for unknown sides. Unrounded: rounding the nearer distance after taking it gives
// the same as taking the nearer of the rounded distances.
Capability CapabilityOf(const Tolerance& tolerance, double centre, double sigma);

// The short-term sigma estimated from the mean range: R-bar / d2. None unless d2 is positive.
std::optional<double> SigmaFromRanges(double r_bar, double d2);

}  // namespace spc
