/*
 * Numbers become text in two ways: by significant digits, through std::to_chars in PlainDigits, or
 * by fixed decimals, through Digits, which rounds with RoundTo before it prints. Parsing goes the
 * other way and ends in ParsePointNumber, once any locale symbol is a point. The default QLocale
 * is read anew on each use, so a change of it takes effect at once.
 */
#include "platform/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/rounding.h"

namespace spc {
namespace {

constexpr int kDigitsPerGroup = 3;

// The digits of std::to_chars as people read them: "E" for the exponent, the locale's decimal
// symbol, and no sign on a zero.
template <typename... Format>
QString PlainDigits(double value, Format... format) {
  // std::to_chars writes no terminator; the zeros that fill the array provide it. The longest
  // shortest form of a double takes 24 characters.
  std::array<char, 32> text{};
  const double unsigned_zero = value == 0 ? 0 : value;
  std::to_chars(text.begin(), text.end(), unsigned_zero, format...);
  return QString::fromLatin1(text.data()).toUpper();
}

template <typename... Format>
QString PersonDigits(double value, Format... format) {
  return PlainDigits(value, format...).replace(u'.', DecimalSeparator());
}

// Few enough to hide binary noise: 0.1 + 0.2 shows as 0.3, not 0.30000000000000004.
constexpr int kGeneralDigits = 15;

QString SignificantDigits(double value, int digits) {
  return PersonDigits(value, std::chars_format::general, digits);
}

// The pieces of a number that is rounded to a fixed number of decimals.
struct Digits {
  // Rounding comes first, so that printing has no half left to decide: 2.675 at two decimals gives
  // 2.68. The sign is that of the rounded value, so -0.004 gives "0.00" without a minus.
  Digits(double value, int decimals) {
    const double rounded = RoundTo(value, decimals);
    const QString text = QString::number(std::abs(rounded), 'f', std::max(decimals, 0));
    sign = rounded < 0 ? "-" : "";
    whole = text.section(u'.', 0, 0);
    fraction = text.section(u'.', 1);
  }

  void Group() {
    const QLocale locale;
    if (locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)) return;
    // Works from the right, so that an insertion does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567".
    for (qsizetype at = whole.size() - kDigitsPerGroup; at > 0; at -= kDigitsPerGroup) {
      whole.insert(at, locale.groupSeparator());
    }
  }

  QString Text(bool with_point) const {
    return with_point ? sign + whole + DecimalSeparator() + fraction : sign + whole;
  }

  QString sign;
  QString whole;
  QString fraction;
};

}  // namespace

QChar DecimalSeparator() { return QLocale().decimalPoint().front(); }

QString GeneralText(double value) { return SignificantDigits(value, kGeneralDigits); }

// The float arrives widened, 0.1f as 0.10000000149..., and seven digits bring it back to 0.1.
QString GeneralText(float value) { return SignificantDigits(value, 7); }

QString GeneralText(std::optional<double> value) { return value ? GeneralText(*value) : QString(); }

QString ShortestText(double value) { return PersonDigits(value); }

int DecimalsShown(double value, int most) {
  // For 25.055 and 4 this is "0550", and without its last zero three decimals remain.
  QString fraction = Digits(value, most).fraction;
  while (fraction.endsWith(u'0')) fraction.chop(1);
  return static_cast<int>(fraction.size());
}

// The digits before the locale's symbol goes in, in which a point is the decimal point.
int GeneralDecimals(double value) {
  const QString plain = PlainDigits(value, std::chars_format::general, kGeneralDigits);
  const qsizetype point = plain.indexOf(u'.');
  // Before an exponent the digits after the point are not decimals of the value, so 1.5E-05 gives
  // 0.
  if (point < 0 || plain.contains(u'E')) return 0;
  return static_cast<int>(plain.size() - point - 1);
}

QString FormatNumber(double value, int decimals) {
  Digits digits(value, decimals);
  digits.Group();
  return digits.Text(decimals > 0);
}

QString FormatFixed(double value, int decimals) {
  return Digits(value, decimals).Text(decimals > 0);
}

QString FormatFixed(std::optional<double> value, int decimals) {
  return value ? FormatFixed(*value, decimals) : QString();
}

QString FormatPattern(double value, QStringView pattern) {
  const qsizetype point = pattern.indexOf(u'.');
  const QStringView whole = point < 0 ? pattern : pattern.first(point);
  const QStringView fraction = point < 0 ? QStringView() : pattern.sliced(point + 1);

  Digits digits(value, static_cast<int>(fraction.size()));
  // A lone zero is written only if the pattern has a "0" for it, which the padding puts back: 0.5
  // gives ".5" by "#.0" and "0.5" by "0.0".
  if (digits.whole == u"0") digits.whole.clear();
  digits.whole = digits.whole.rightJustified(whole.count(u'0'), u'0');
  // Follows the padding, so that added zeros are grouped too: 12 by "0,000" gives "0,012".
  if (whole.contains(u',')) digits.Group();
  // Decimals up to the pattern's last "0" stay. By "0.0##", 1.5 is first "1.500", then loses two
  // zeros.
  const qsizetype fixed_decimals = fraction.lastIndexOf(u'0') + 1;
  while (digits.fraction.size() > fixed_decimals && digits.fraction.endsWith(u'0')) {
    digits.fraction.chop(1);
  }
  return digits.Text(point >= 0);
}

std::optional<double> ParseNumber(QStringView text) {
  const QChar separator = DecimalSeparator();
  // With a decimal comma, a point could only be grouping or a foreign decimal point, so the text
  // is refused, not guessed at.
  if (separator != u'.' && text.contains(u'.')) return std::nullopt;
  return ParsePointNumber(text.toString().replace(separator, u'.'));
}

std::optional<double> ParsePointNumber(QStringView text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

double LeadingNumber(const QString& text) {
  // The exponent counts only with digits, so "5e" gives 5 and "12.5 mm" gives 12.5.
  static const QRegularExpression kNumber(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
  return ParsePointNumber(kNumber.match(text).captured()).value_or(0);
}

QString ConvertCommaToPoint(QString text) { return text.replace(u',', u'.'); }

QString ConvertToDegMinSec(double degrees) {
  if (!std::isfinite(degrees)) return {};
  // Cut from the absolute value, since the floor of -1.5 would be -2; the sign is put back in the
  // text.
  const double whole_degrees = std::floor(std::abs(degrees));
  const double minutes = (std::abs(degrees) - whole_degrees) * 60;
  const double whole_minutes = std::floor(minutes);
  // Rounded after the minutes are cut, so 60 can appear.
  const double seconds = RoundTo((minutes - whole_minutes) * 60, 0);
  return QString(" %1%2° %3' %4\"")
      .arg(degrees < 0 ? "-" : "", GeneralText(whole_degrees), GeneralText(whole_minutes),
           GeneralText(seconds));
}

}  // namespace spc
