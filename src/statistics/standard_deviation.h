// The sample standard deviation of a set of values.
#pragma once

#include <span>

namespace spc {

// The sample standard deviation (divisor n - 1); 0 for fewer than two values.
// Works in two passes on the values less the first one, so that equal values give exactly 0 and a
// large common offset costs no digits.
double StandardDeviation(std::span<const double> values);

}  // namespace spc
