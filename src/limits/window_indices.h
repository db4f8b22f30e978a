// Cp, Cpk, Pp and Ppk over a window of samples.
#pragma once

#include <optional>

#include "statistics/capability.h"
#include "statistics/control_limits.h"

namespace spc {

// What is known of the window.
struct WindowTotals {
  SampleSums sums;       // Of its samples.
  double deviation = 0;  // Of the window's individual readings.
  // The mean moving range of those readings in their order, where they were read.
  std::optional<double> moving_range;
  // Where the parameter is inspected in full, its centre: the mean of those readings, which differs
  // from that of the sample means where a sample lacks a reading.
  std::optional<double> readings_centre;
};

// How its indices are worked out.
struct IndexRules {
  Tolerance tolerance;
  int precision = 0;
  bool r_bar_by_d2 = false;  // Cp and Cpk over R-bar / d2 rather than over the readings' deviation.
  double d2 = 0;
  // Samples of one reading have no range: their R-bar is the readings' mean moving range.
  bool individuals = false;
};

inline bool IsRBarByD2(const QString& calculation_method) {
  return calculation_method == u"RBARBYD2";
}

// Cp and Cpk, rounded; 0 for an empty window, and under R-bar / d2 without a d2 for the sample
// size.
Capability CpCpkOf(const WindowTotals& totals, const IndexRules& rules);

// Pp and Ppk over the readings' deviation, rounded; 0 for an empty window.
Capability PpPpkOf(const WindowTotals& totals, const IndexRules& rules);

// The indices rounded to `decimals`.
Capability Rounded(const Capability& indices, int decimals);

}  // namespace spc
