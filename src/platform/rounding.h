// The roundings of the library. None builds a string.
#pragma once

namespace spc {

// Halves go away from zero, judged on 12 significant decimal digits as a person would judge them:
// 2.675 gives 2.68, although the nearest double lies a little below 2.675, and the range
// 10.11 - 9.96 gives 0.2 at one decimal.
double RoundTo(double value, int decimals);

// Like RoundTo, but halves go to the even digit.
double RoundHalfEvenTo(double value, int decimals);

// The nearest whole number, halves to even. Throws an overflow error when an int cannot hold it.
int RoundToWhole(double value);

}  // namespace spc
