// The language texts that the wear trend and its list share: the markers and the limits.
#pragma once

namespace spc::wear_texts {

inline constexpr int kWear = 3849;
inline constexpr int kEstimate = 3853;
inline constexpr int kUpperLimit = 2246;
inline constexpr int kLowerLimit = 2251;

}  // namespace spc::wear_texts
