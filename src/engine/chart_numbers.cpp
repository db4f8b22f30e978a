/*
 * Turns a number into label text by rounding first and formatting second; the fixed form parses
 * that text back, so both forms rest on the same rounding.
 */
#include "engine/chart_numbers.h"

#include <cmath>
#include <optional>

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

namespace spc {

QString DecToString(double value, int decimals) {
  if (!std::isfinite(value)) throw Error(ErrorNumber::kOverflow);
  if (GeneralDecimals(value) <= decimals) return FormatNumber(value, decimals);
  const double rounded = RoundHalfEvenTo(value, decimals);
  QString text = GeneralText(rounded);
  // A value that rounds to a whole gets its zeros here: 3.996 with 2 decimals becomes 4, then
  // "4.00".
  if (GeneralDecimals(rounded) == 0) text += DecimalSeparator() + QString(decimals, u'0');
  return text;
}

QString DecToFixed(double value, int decimals) {
  const QString text = DecToString(value, decimals);
  // A grouped text is the locale's format already.
  const std::optional<double> number = ParseNumber(text);
  return number ? FormatNumber(*number, decimals) : text;
}

}  // namespace spc
