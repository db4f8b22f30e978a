// The standard normal table of the quality database, held in memory so that a test reads it once.
#pragma once

#include <map>
#include <optional>

namespace spc {

class NormalTable {
 public:
  // One row as the database holds it: `Z` is z cut after its first decimal with its sign, `X` the
  // hundredths digit as a fraction without a sign. For `Z` 0 each `X` has two rows, for -X and +X.
  void Add(double Z, double X, std::optional<double> probability);

  // Phi(z) for z cut after its second decimal, toward zero, as the table is addressed. None when
  // the table lacks the row or its probability.
  std::optional<double> Lookup(double z) const;

  // Phi(z) from the row of z rounded to two decimals; computed for z itself where the table lacks
  // the row or its probability, or holds 0 or 1, which only its rounding gives.
  double Phi(double z) const;
  // 1 - Phi(z) alike; computed, it keeps its digits far out in the tail.
  double UpperTail(double z) const;

 private:
  std::map<int, double> by_hundredths_;
  // The first of the two rows for Z 0 and X, until the second one tells which is which.
  std::map<int, double> unpaired_zero_rows_;
};

}  // namespace spc
