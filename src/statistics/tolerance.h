// The specification limits of a parameter.
#pragma once

#include <QString>

namespace spc {

// Which specification limits apply: the database's one-sided indicator.
enum class Sides { kUnknown, kBoth, kLowerOnly, kUpperOnly };

inline Sides ParseSides(QStringView indicator) {
  if (indicator == u"B") return Sides::kBoth;
  if (indicator == u"L") return Sides::kLowerOnly;
  return indicator == u"U" ? Sides::kUpperOnly : Sides::kUnknown;
}

inline QString IndicatorOf(Sides sides) {
  if (sides == Sides::kBoth) return "B";
  if (sides == Sides::kLowerOnly) return "L";
  return sides == Sides::kUpperOnly ? "U" : "";
}

struct Tolerance {
  double lower = 0;
  double upper = 0;
  Sides sides = Sides::kUnknown;
};

}  // namespace spc
