#include "statistics/normal_table.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace spc {
namespace {

// A z computed as 1.25 may be held as 1.2499999999; the margin keeps it at 125 hundredths.
int HundredthsOf(double z) {
  constexpr double kMargin = 1e-7;
  const int hundredths = static_cast<int>(std::floor(std::abs(z) * 100 + kMargin));
  return z < 0 ? -hundredths : hundredths;
}

const boost::math::normal kStandardNormal;

// A probability the table can tell: 0 and 1 stand for a tail too thin for its digits.
std::optional<double> Told(std::optional<double> tabulated) {
  if (tabulated && *tabulated > 0 && *tabulated < 1) return tabulated;
  return std::nullopt;
}

}  // namespace

void NormalTable::Add(double Z, double X, std::optional<double> probability) {
  const int tenths = static_cast<int>(std::lround(Z * 10));
  const int digit = static_cast<int>(std::lround(X * 100));
  if (!probability) return;
  if (tenths != 0) {
    by_hundredths_[tenths * 10 + (tenths < 0 ? -digit : digit)] = *probability;
    return;
  }
  const auto first = unpaired_zero_rows_.find(digit);
  if (first == unpaired_zero_rows_.end()) {
    unpaired_zero_rows_[digit] = *probability;
    by_hundredths_[digit] = *probability;
    by_hundredths_[-digit] = *probability;
    return;
  }
  // Of the two rows for Z 0, the smaller probability belongs to -X.
  by_hundredths_[-digit] = std::min(first->second, *probability);
  by_hundredths_[digit] = std::max(first->second, *probability);
  unpaired_zero_rows_.erase(first);
}

std::optional<double> NormalTable::Lookup(double z) const {
  const auto row = by_hundredths_.find(HundredthsOf(z));
  if (row == by_hundredths_.end()) return std::nullopt;
  return row->second;
}

double NormalTable::Phi(double z) const {
  return Told(Lookup(RoundTo(z, 2))).value_or(boost::math::cdf(kStandardNormal, z));
}

double NormalTable::UpperTail(double z) const {
  const std::optional<double> tabulated = Told(Lookup(RoundTo(z, 2)));
  return tabulated ? 1 - *tabulated : boost::math::cdf(boost::math::complement(kStandardNormal, z));
}

}  // namespace spc
