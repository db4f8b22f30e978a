#include "limits/window_indices.h"

#include "platform/error.h"
#include "platform/rounding.h"
#include "shared/reporting.h"

namespace spc {
namespace {

double MeanOfMeans(const WindowTotals& totals) { return totals.sum_means / totals.count; }

}  // namespace

Capability Rounded(const Capability& indices, int decimals) {
  return {RoundTo(indices.potential, decimals), RoundTo(indices.centred, decimals)};
}

Capability CpCpkOf(const WindowTotals& totals, const IndexRules& rules) {
  if (totals.count <= 0) return {};
  double sigma = totals.deviation;
  if (rules.r_bar_by_d2) {
    const auto estimate = SigmaFromRanges(totals.sum_ranges / totals.count, rules.d2);
    if (!estimate) {
      Reporting("", [] { throw Error(ErrorNumber::kDivisionByZero); });
      return {};
    }
    sigma = *estimate;
  }
  return Rounded(CapabilityOf(rules.tolerance, MeanOfMeans(totals), sigma), rules.precision);
}

Capability PpPpkOf(const WindowTotals& totals, const IndexRules& rules) {
  if (totals.count <= 0) return {};
  return Rounded(CapabilityOf(rules.tolerance, MeanOfMeans(totals), totals.deviation),
                 rules.precision);
}

}  // namespace spc
