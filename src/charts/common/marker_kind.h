// The colour of a point's marker: black inside the limits, red beyond them or in a raised trend,
// blue once that trend's corrective action has been entered.
#pragma once

#include <optional>

namespace spc {

enum class MarkerKind {
  kPlain,           // Black.
  kBeyondRevision,  // Red: inside the chart's scale but beyond its own revision's limits.
  kOutOfControl,    // Red.
  kCorrected,       // A blue ellipse.
};

struct MarkerFacts {
  bool beyond_scale = false;
  bool in_trend = false;
  bool corrected = false;
  bool beyond_revision = false;
};

constexpr MarkerKind ChooseMarker(const MarkerFacts& facts) {
  if (facts.beyond_scale || facts.in_trend) {
    return facts.corrected ? MarkerKind::kCorrected : MarkerKind::kOutOfControl;
  }
  return facts.beyond_revision ? MarkerKind::kBeyondRevision : MarkerKind::kPlain;
}

// Whether `value` breaks the limits of its own revision; a missing limit is never broken.
constexpr bool BeyondRevision(double value, std::optional<double> ucl, std::optional<double> lcl) {
  return (ucl && value > *ucl) || (lcl && value < *lcl);
}

}  // namespace spc
