/*
 * Turns counts into rounded percentages and their running sum in one pass: counts 3 and 1 give 75
 * and 25, running 75 and 100.
 */
#include "statistics/pareto_shares.h"

#include <numeric>

#include "platform/rounding.h"

namespace spc {

std::vector<ParetoShare> ParetoShares(std::span<const int> counts) {
  // Starting from 0.0 sums in double, so large counts cannot overflow an int.
  const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
  std::vector<ParetoShare> shares;
  shares.reserve(counts.size());
  double cumulative = 0;
  for (const int count : counts) {
    const double percent = total > 0 ? RoundTo(count * 100.0 / total, 2) : 0;
    cumulative = RoundTo(cumulative + percent, 2);
    shares.push_back({percent, cumulative});
  }
  return shares;
}

}  // namespace spc
