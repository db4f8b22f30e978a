/*
 * Normalises numbers and dates before binding; an invalid date leaves the value NULL.
 */
#include "platform/database/bound_value.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace spc {

BoundValue::BoundValue(double number) {
  if (!std::isfinite(number)) throw Error(ErrorNumber::kOverflow);
  // A sum of 0.1 and 0.2 is written as 0.3 and read back so; negative zero becomes 0.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.begin(), text.end(), number == 0 ? 0 : number,
                                     std::chars_format::general, 15);
  double kept = 0;
  std::from_chars(text.begin(), written.ptr, kept);
  value_ = kept;
}

BoundValue::BoundValue(QDate day) {
  if (day.isValid()) value_ = day;
}

BoundValue::BoundValue(const QDateTime& moment) {
  if (moment.isValid()) value_ = moment;
}

}  // namespace spc
