// The shares of a Pareto chart's bars.
#pragma once

#include <span>
#include <vector>

namespace spc {

struct ParetoShare {
  double percent = 0;     // Of all counts, to 2 decimals.
  double cumulative = 0;  // Of this bar and those before it, to 2 decimals.
};

// One share per count, in the counts' order. The running sum adds the rounded shares, as the chart
// prints them, so that three equal bars end at 99.99. Counts that total 0 have shares of 0.
std::vector<ParetoShare> ParetoShares(std::span<const int> counts);

}  // namespace spc
