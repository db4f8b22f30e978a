/*
 * Derives the X-bar control limits and the capability indices from statistics already held in the
 * fetch, and writes the results back there. The limits come either from the measured averages or
 * from the parameter's own tolerance and settings, depending on the recalculation indicator, the
 * number of counted samples and whether a homogenisation was done. The index functions read the
 * centre and the deviations, so these must be in place before they run.
 */
#include "charttables/fetch_limits.h"

#include <cmath>

#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "shared/job_tables.h"
#include "charttables/window_statistics.h"

namespace spc {
namespace {

// X-double-bar +- A2 R-bar; samples of one reading take the limits of individuals, +- E2 MR-bar.
void RecalculateLimits(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  const ChartConstants& constants = statistics.constants;
  // A sample of one reading has no range of its own, hence the other factor. With a centre of 10,
  // a factor of 0.5 and an average range of 2, the limits are 11 and 9.
  const double factor = fetch.parameter.SampleSize == 1 ? constants.e2 : constants.a2;
  const LimitPair limits = Rounded(ControlBand(statistics.XDoubleBar, factor, statistics.RBarValue),
                                   fetch.parameter.Precision);
  statistics.UCLXBarValue = limits.upper;
  statistics.LCLXBarValue = limits.lower;
}

void InitialLimits(ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  FetchStatistics& statistics = fetch.statistics;
  const int precision = parameter.Precision;
  const bool calculated = parameter.CLCalculateSpecifyInd == u"C";
  // No limit is worked out from a tolerance that lacks one: the stored limits stand.
  if (calculated && (!parameter.USLValue || !parameter.LSLvalue)) return;
  // A missing limit becomes 0 only when the limits are not calculated, and then no control limit
  // is built from it.
  const double usl = parameter.USLValue.value_or(0);
  const double lsl = parameter.LSLvalue.value_or(0);
  const double nominal = parameter.NominalValue.value_or((usl + lsl) / 2);
  if (calculated && parameter.CheckSpecLmtInd == u"C") {
    // For specification limits 8 and 14 and a nominal of 10 this gives 10 + 0.75 * 4 = 13 and 10 -
    // 0.75 * 2 = 8.5, with an upper range limit of 0.75 * 6 = 4.5. An off-centre nominal keeps its
    // unequal arms.
    statistics.UCLXBarValue = RoundTo(nominal + 0.75 * (usl - nominal), precision);
    statistics.LCLXBarValue = RoundTo(nominal - 0.75 * (nominal - lsl), precision);
    statistics.UCLr = RoundTo(0.75 * std::abs(usl - lsl), precision);
    statistics.LCLr = 0;
  } else if (calculated && parameter.CheckSpecLmtInd == u"S") {
    statistics.UCLXBarValue = RoundTo(usl, precision);
    statistics.LCLXBarValue = RoundTo(lsl, precision);
    statistics.UCLr = RoundTo(std::abs(usl - lsl), precision);
    statistics.LCLr = 0;
  } else if (parameter.CLCalculateSpecifyInd == u"S") {
    statistics.UCLXBarValue = RoundTo(parameter.UCLInitXbar, precision);
    statistics.LCLXBarValue = RoundTo(parameter.LCLInitXbar, precision);
    statistics.UCLr = RoundTo(parameter.UCLRInitValue, precision);
    statistics.LCLr = RoundTo(parameter.LCLRInitValue, precision);
  }
}

double Centre(const ChartFetch& fetch) {
  return fetch.ChartCode.toUpper() == u"MEDIAN" ? fetch.MedianCentre : fetch.statistics.XDoubleBar;
}

}  // namespace

void ControlLimitsForXbarR(ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const int counted = fetch.statistics.CountedSamples();
  if (counted == 0 || parameter.FullInspection) return;
  if (parameter.RepetativeReCalc == u"Y") {
    if (RecalculationDue(parameter, counted) || fetch.HomogenizationDone) RecalculateLimits(fetch);
    return;
  }
  if (parameter.RepetativeReCalc != u"N") return;
  // With a threshold of 25, counts of 1 to 24 take the initial limits, and from 25 on the limits
  // already in the statistics stay. A threshold of 0 switches the initial limits off.
  if (parameter.RecalcLimitAfterSamples > 0 && counted < parameter.RecalcLimitAfterSamples) {
    InitialLimits(fetch);
  }
  // Comes second so that a homogenisation replaces the X-bar limits just set; the range limits
  // from InitialLimits remain.
  if (fetch.HomogenizationDone) RecalculateLimits(fetch);
}

void CalculateCpkValue(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  // Without counted samples, the sigma already in the statistics is used as it stands.
  if (statistics.CountedSamples() != 0) {
    if (statistics.CalculationMethod == u"RBARBYD2") {
      statistics.CapabilitySigma = SigmaOfRanges(fetch).value_or(0);
    } else {
      statistics.CapabilitySigma = statistics.OverallStdDev;
    }
  }
  const Capability indices =
      CapabilityOf(fetch.parameter.Specification(), Centre(fetch), statistics.CapabilitySigma);
  statistics.CpValue = RoundTo(indices.potential, precision);
  statistics.CpkValue = RoundTo(indices.centred, precision);
  // Rounded last, because the indices need the full value: at two decimals a sigma of 0.004 would
  // become 0.
  statistics.CapabilitySigma = RoundTo(statistics.CapabilitySigma, precision);
}

void CalculatePpkValue(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  const int precision = fetch.parameter.Precision;
  const Capability indices =
      CapabilityOf(fetch.parameter.Specification(), Centre(fetch), statistics.OverallStdDev);
  statistics.PpValue = RoundTo(indices.potential, precision);
  statistics.PpkValue = RoundTo(indices.centred, precision);
}

void SetParaDetails(ChartFetch& fetch, const std::vector<CapabilityRow>& recorded) {
  FetchStatistics& statistics = fetch.statistics;
  for (const CapabilityRow& row : recorded) {
    if (!SameParameterCode(row.PartParaCode, fetch.parameter.PartParaCode)) continue;
    statistics.CpValue = row.Cp.value_or(0);
    statistics.CpkValue = row.Cpk.value_or(0);
    statistics.PpValue = row.Pp.value_or(0);
    statistics.PpkValue = row.Ppk.value_or(0);
  }
}

}  // namespace spc
