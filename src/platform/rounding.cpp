#include "platform/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/error.h"

namespace spc {
namespace {

constexpr int kSignificantDigits = 15;
// A difference of readings keeps fewer of them: 10.11 - 9.96 is 0.149999999999999 to 15 digits.
constexpr int kHalfDigits = 12;

// 10^22 is the largest power of ten that a double holds exactly.
constexpr auto kPowersOfTen = [] {
  std::array<double, 23> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

enum class Halves { kAwayFromZero, kToEven };

// How far a fraction of `scaled` may lie from 0.5 and still read as 0.5 in its significant digits.
double HalfTolerance(double scaled) {
  int whole_digits = 0;
  while (scaled >= kPowersOfTen[whole_digits]) ++whole_digits;
  return whole_digits < kHalfDigits ? 0.5 / kPowersOfTen[kHalfDigits - whole_digits] : 0;
}

double Round(double value, int decimals, Halves halves) {
  const double scale = kPowersOfTen[std::clamp<int>(decimals, 0, kPowersOfTen.size() - 1)];
  const double scaled = std::abs(value) * scale;
  if (!(scaled < kPowersOfTen[kSignificantDigits])) return value;

  const double whole = std::floor(scaled);
  const double beyond_half = scaled - whole - 0.5;
  const bool is_half = std::abs(beyond_half) <= HalfTolerance(scaled);
  const bool up =
      is_half ? halves == Halves::kAwayFromZero || std::fmod(whole, 2) != 0 : beyond_half > 0;
  const double rounded = (up ? whole + 1 : whole) / scale;
  return value < 0 && rounded != 0 ? -rounded : rounded;
}

}  // namespace

double RoundTo(double value, int decimals) { return Round(value, decimals, Halves::kAwayFromZero); }

double RoundHalfEvenTo(double value, int decimals) {
  return Round(value, decimals, Halves::kToEven);
}

int RoundToWhole(double value) {
  const double whole = std::nearbyint(value);
  if (!(std::abs(whole) <= std::numeric_limits<int>::max())) throw Error(ErrorNumber::kOverflow);
  return static_cast<int>(whole);
}

}  // namespace spc
