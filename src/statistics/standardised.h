// The mean of readings and their z values, shared by the normality tests.
#pragma once

#include <span>
#include <vector>

namespace spc {

// 0 for no readings. As exact as a double holds it, for many readings far from 0 too.
double MeanOf(std::span<const double> readings);

// (reading - mean) / sigma to 13 decimals, so that z values that should be equal are; all 0 when
// sigma is 0.
std::vector<double> Standardised(std::span<const double> readings, double mean, double sigma);

}  // namespace spc
