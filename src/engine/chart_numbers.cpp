#include "engine/chart_numbers.h"

#include <cmath>
#include <optional>

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

namespace spc {

QString DecToString(double value, int decimals) {
  if (!std::isfinite(value)) throw Error(ErrorNumber::kOverflow);
  const QString general = GeneralText(value);
  // Only a point counts: where the locale writes a comma, every value takes the locale format.
  const qsizetype point = general.indexOf(u'.');
  const qsizetype written = point > 0 ? general.size() - point - 1 : 0;
  if (written <= decimals) return FormatNumber(value, decimals);
  QString rounded = GeneralText(RoundHalfEvenTo(value, decimals));
  if (!rounded.contains(u'.')) rounded += u'.' + QString(decimals, u'0');
  return rounded;
}

QString DecToFixed(double value, int decimals) {
  const QString text = DecToString(value, decimals);
  // A grouped text is the locale's format already.
  const std::optional<double> number = ParseNumber(text);
  return number ? FormatNumber(*number, decimals) : text;
}

}  // namespace spc
