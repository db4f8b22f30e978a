// The sizes of the control's texts on a screen of 1024 x 700, and the statistics panel's width
// there; a larger screen scales them.
#pragma once

namespace spc {

// Sizes that an operator reads from a step away.
constexpr double kTextPoints = 11;
constexpr double kValuePoints = 13;
constexpr int kStatisticsWidth = 330;

}  // namespace spc
