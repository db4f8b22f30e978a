// The Box-Cox power that makes readings look most normal, and the capability indices on the
// transformed scale.
#pragma once

#include <optional>
#include <span>

#include "statistics/non_parametric.h"

namespace spc {

// The lambda in [-10, 10] that maximises the Box-Cox log-likelihood L of readings of 0 or more: a
// scan in steps of a half, then a one-dimensional search about the best step. Lambdas whose L is
// not finite are passed over; none when all are.
std::optional<double> BoxCoxLambda(std::span<const double> readings);

enum class BoxCoxResult { kNoLambda = 0, kDone = 1, kNegativeData = 2 };

struct BoxCoxIndices {
  BoxCoxResult result = BoxCoxResult::kNoLambda;
  double lambda = 0;
  double Cp = 0;  // With the mean moving range over d2.
  double Cpk = 0;
  double Pp = 0;  // With the overall standard deviation.
  double Ppk = 0;
};

// Negative readings are shifted by `abs_nominal`, and the limits with them, when `setting_value` is
// 0; a reading still below 0 ends the run. A one-sided parameter has Cp and Pp 0 and the other
// two from its side; so has a lower limit the transform cannot carry (0 or less at a lambda of 0
// or less, or negative while the whole number nearest lambda is even). Unrounded.
BoxCoxIndices BoxCoxCapability(std::span<const double> readings, const SpecificationLimits& limits,
                               double abs_nominal, double setting_value, std::optional<double> d2);

}  // namespace spc
