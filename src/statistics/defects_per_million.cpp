/*
 * Converts limits into z distances, z into tail percentages, and those into parts per million.
 */
#include "statistics/defects_per_million.h"

#include <cmath>
#include <cstdlib>

#include "platform/rounding.h"

namespace spc {

std::optional<LimitZ> LimitZOf(std::optional<double> usl, std::optional<double> lsl, double mean,
                               double sigma) {
  if (sigma == 0) return std::nullopt;
  LimitZ z;
  if (usl) z.upper = RoundTo((*usl - mean) / sigma, 2);
  if (lsl) z.lower = RoundTo((mean - *lsl) / sigma, 2);
  return z;
}

bool WithinTable(double z) { return z >= -kLargestTabulatedZ && z <= kLargestTabulatedZ; }

ZTableKey ZTableKeyOf(double z) {
  // z carries two decimals, so its hundredths are a whole number.
  const long long hundredths = std::llround(std::abs(z) * 100);
  // Integer division cuts after the first decimal: z -1.37 gives 137 hundredths, then Z -1.3 and X
  // 0.07. At -0.05 the tenths are 0, so Z is 0 and the key loses the sign.
  const long long tenths = hundredths / 10;
  return {.Z = static_cast<double>(z < 0 ? -tenths : tenths) / 10,
          .X = static_cast<double>(hundredths % 10) / 100};
}

double UpperTailPercent(double z, const NormalTable& table) {
  // Exactly 8 or -8 still goes to the table.
  if (z > kLargestTabulatedZ) return 0;
  if (z < -kLargestTabulatedZ) return 100;
  return table.UpperTail(z) * 100;
}

double DefectsPerMillion(double upper_tail_percent, double lower_tail_percent) {
  // One percent is 10000 parts per million: two tails of 0.135 give 2700.
  return (upper_tail_percent + lower_tail_percent) * 10000;
}

}  // namespace spc
