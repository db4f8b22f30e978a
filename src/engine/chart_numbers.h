// Values as the charts label them.
#pragma once

#include <QString>

namespace spc {

// With `decimals` decimals in the locale's number format. A value written with more decimals is
// rounded, halves to even, and keeps a shorter text when the rounding leaves one: 3.104 with 2
// decimals gives "3.1", and 12.5 with none gives "12.". Throws for a value that is not finite.
QString DecToString(double value, int decimals);

// That text formatted again with exactly `decimals` decimals, as the charts write their limits:
// 12.125 with 2 decimals gives "12.12", and 1234.5 gives "1,234.50".
QString DecToFixed(double value, int decimals);

}  // namespace spc
