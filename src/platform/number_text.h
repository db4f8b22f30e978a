// Numbers as texts for people, in the user's locale, and back. Digits and signs are always ASCII.
#pragma once

#include <QString>

#include <optional>

namespace spc {

QChar DecimalSeparator();

// At most 15 significant digits (7 for a float), no grouping, no trailing zeros: "10.25", "1E-05".
QString GeneralText(double value);
QString GeneralText(float value);
// Empty for a value that is missing.
QString GeneralText(std::optional<double> value);

// The fewest digits that give back the same double, in the shorter of the plain and the exponent
// form: "2.1E+31" for 2.1e31, "0.25" for a quarter.
QString ShortestText(double value);

// The decimals that the value shows when it is written with at most `most` of them, halves away
// from zero and without trailing zeros: 25.055 shows 3 of 4, and 10 none. The same in every locale.
int DecimalsShown(double value, int most);

// The decimals that GeneralText writes: 2 for 10.25, none for 1E-05.
int GeneralDecimals(double value);

// Exactly `decimals` decimals, halves away from zero, with digit grouping: "1,234.50".
QString FormatNumber(double value, int decimals);

// Like FormatNumber, without grouping.
QString FormatFixed(double value, int decimals);
// Empty for a value that is missing.
QString FormatFixed(std::optional<double> value, int decimals);

// By a pattern such as "###0.0##": "0" is always written, "#" only when significant, and a comma
// asks for grouping. A pattern's point is written even when no decimal follows it.
QString FormatPattern(double value, QStringView pattern);

// The finite number that the whole text spells, blanks aside. Grouping is refused, so that "1.500"
// is never taken for fifteen hundred.
std::optional<double> ParseNumber(QStringView text);

// Like ParseNumber, with a point whatever the locale.
std::optional<double> ParsePointNumber(QStringView text);

// The number at the start of the text, written with a point; 0 when there is none.
double LeadingNumber(const QString& text);

QString ConvertCommaToPoint(QString text);

// An angle in degrees as degrees, minutes and seconds after a blank: 12.5 gives ` 12° 30' 0"`, and
// -1.5 gives ` -1° 30' 0"`. Empty for NaN and infinity.
QString ConvertToDegMinSec(double degrees);

}  // namespace spc
