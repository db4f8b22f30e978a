/*
 * Turns a window's totals into rounded capability indices. CpCpkOf() and PpPpkOf() share the
 * centre and differ only in sigma, so they agree unless the rules ask for R-bar / d2. An empty
 * window ends both before any average is taken.
 */
#include "limits/window_indices.h"

#include "platform/rounding.h"

namespace spc {
namespace {

double CentreOf(const WindowTotals& totals) {
  return totals.readings_centre.value_or(AverageOf(totals.sums.means, totals.sums.Figures().means));
}

}  // namespace

Capability Rounded(const Capability& indices, int decimals) {
  return {RoundTo(indices.potential, decimals), RoundTo(indices.centred, decimals)};
}

Capability CpCpkOf(const WindowTotals& totals, const IndexRules& rules) {
  if (totals.sums.count <= 0) return {};
  double sigma = totals.deviation;
  if (rules.r_bar_by_d2) {
    // Individuals without a moving range fall back on the mean of the sample ranges.
    const double r_bar = rules.individuals && totals.moving_range
                             ? *totals.moving_range
                             : AverageOf(totals.sums.ranges, totals.sums.Figures().ranges);
    sigma = SigmaFromRanges(r_bar, rules.d2).value_or(0);
  }
  return Rounded(CapabilityOf(rules.tolerance, CentreOf(totals), sigma), rules.precision);
}

Capability PpPpkOf(const WindowTotals& totals, const IndexRules& rules) {
  if (totals.sums.count <= 0) return {};
  return Rounded(CapabilityOf(rules.tolerance, CentreOf(totals), totals.deviation),
                 rules.precision);
}

}  // namespace spc
