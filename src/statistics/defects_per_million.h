// The parts per million outside the specification limits of a normal process.
#pragma once

#include <optional>

#include "statistics/normal_table.h"

namespace spc {

// The distances of the limits from the mean in standard deviations, rounded to two decimals
// (halves away from zero), which is how the standard normal table is addressed. None for the
// limit that a one-sided tolerance lacks.
struct LimitZ {
  std::optional<double> upper;  // (USL - mean) / sigma
  std::optional<double> lower;  // (mean - LSL) / sigma
};

// None for a sigma of 0: no estimate is made then.
std::optional<LimitZ> LimitZOf(std::optional<double> usl, std::optional<double> lsl, double mean,
                               double sigma);

// Beyond this distance a tail is taken as wholly inside or wholly outside the limit.
inline constexpr double kLargestTabulatedZ = 8;

// Whether the table is consulted for z at all.
bool WithinTable(double z);

// The row of the standard normal table that holds a z of two decimals: `Z` is z cut after its
// first decimal with its sign, `X` the hundredths digit as a fraction. For `Z` 0 the table holds
// two rows per `X`, for -X and +X, which the table in memory tells apart.
struct ZTableKey {
  double Z = 0;
  double X = 0;
};
ZTableKey ZTableKeyOf(double z);

// The percentage of a normal process beyond z standard deviations above its mean: 0 above 8 and
// 100 below -8; otherwise from the table where it holds z, else computed.
double UpperTailPercent(double z, const NormalTable& table);

// The two tails in percent as parts per million, unrounded.
double DefectsPerMillion(double upper_tail_percent, double lower_tail_percent);

}  // namespace spc
