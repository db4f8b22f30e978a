// The specification limits of a parameter.
#pragma once

#include <QString>

#include <optional>

namespace spc {

// Which specification limits apply: the database's one-sided indicator. kNone: none of the sides
// it names has its limit.
enum class Sides { kUnknown, kBoth, kLowerOnly, kUpperOnly, kNone };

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

// Of the sides that the indicator names, those whose limit is there: another system may leave a
// limit NULL. An indicator that names no side stays so while the lower limit, which stands in for
// it, is there.
inline Sides SidesWithLimits(Sides sides, bool lower, bool upper) {
  if (sides == Sides::kUnknown) return lower ? Sides::kUnknown : Sides::kNone;
  const bool low = lower && (sides == Sides::kBoth || sides == Sides::kLowerOnly);
  const bool high = upper && (sides == Sides::kBoth || sides == Sides::kUpperOnly);
  if (low && high) return Sides::kBoth;
  if (low) return Sides::kLowerOnly;
  return high ? Sides::kUpperOnly : Sides::kNone;
}

struct Tolerance {
  double lower = 0;
  double upper = 0;
  Sides sides = Sides::kUnknown;
};

// Limits of which either may be missing, on the sides that the indicator names: a missing limit
// bounds nothing.
inline Tolerance ToleranceOf(std::optional<double> lower, std::optional<double> upper,
                             Sides sides) {
  return {lower.value_or(0), upper.value_or(0),
          SidesWithLimits(sides, lower.has_value(), upper.has_value())};
}

// Whether the value lies beyond a limit of the sides that apply; a value on a limit is inside it.
inline bool BelowLimit(double value, const Tolerance& tolerance) {
  return (tolerance.sides == Sides::kBoth || tolerance.sides == Sides::kLowerOnly) &&
         value < tolerance.lower;
}
inline bool AboveLimit(double value, const Tolerance& tolerance) {
  return (tolerance.sides == Sides::kBoth || tolerance.sides == Sides::kUpperOnly) &&
         value > tolerance.upper;
}
inline bool BeyondLimits(double value, const Tolerance& tolerance) {
  return BelowLimit(value, tolerance) || AboveLimit(value, tolerance);
}

}  // namespace spc
