// The median of a sample.
#pragma once

#include <span>

namespace spc {

// The middle value, or the mean of the two middle values for an even count; 0 for no values.
double Median(std::span<const double> values);

}  // namespace spc
