/*
 * Turns the sums, averages and counts held in a ParameterInWork into control limits and capability
 * indices, and copies the results into the parameter's record. The calculations read their inputs
 * from that working object and write back to it, so its sums and averages must be up to date
 * beforehand. UpdateJobArrayDetails belongs last, since it copies whatever the object holds at
 * that moment.
 */
#include "entry/recalculation.h"

#include "limits/revision_lookups.h"
#include "limits/window_limits.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"

namespace spc {
namespace {

bool RecalculatesAtThisCount(const ParameterInWork& work) {
  if (!work.CalculateControlLimitText.trimmed().isEmpty()) return false;
  const int every = work.RecalcLimitAfterSamples;
  // With 25 this holds at 25, 50 and 75 samples; without "Y" it holds at 25, 26 and each later
  // count. Testing every > 0 first keeps the remainder from dividing by zero.
  if (work.RepetativeReCalc == u"Y") return every > 0 && work.SampleCount % every == 0;
  return every >= 1 && work.SampleCount >= every;
}

void SetLimits(ParameterInWork& work, const XBarRSLimits& limits) {
  work.UCLXBar = limits.xbar_r.upper;
  work.LCLXBar = limits.xbar_r.lower;
  work.UCLr = limits.range.upper;
  work.LCLr = limits.range.lower;
  work.UCLs = limits.sigma.upper;
  work.LCLs = limits.sigma.lower;
  work.UCLxS = limits.xbar_s.upper;
  work.LCLxS = limits.xbar_s.lower;
}

}  // namespace

void CalculateControlLimits(ParameterInWork& work, bool window_calculation) {
  if (work.SampleCount == 0) return;
  // This branch returns in every case, so the counting rule below never applies to such a
  // parameter. When the window yields no limits, the present ones stay.
  if (work.RepetativeReCalc == u"Y" && Globals().CalCtrlLimit && work.RecalcLimitAfterSamples > 0) {
    if (!window_calculation) return;
    const std::optional<XBarRSLimits> limits =
        CalControlLimitsXbarRS(work.Key, {.n = work.RecalcLimitAfterSamples,
                                          .precision = work.Precision,
                                          .constants = work.Constants,
                                          .update = true});
    if (limits) SetLimits(work, *limits);
    return;
  }
  if (!RecalculatesAtThisCount(work)) return;
  const SampleAverages averages{work.XDoubleBar, work.RBar, work.SBar};
  SetLimits(work, Rounded(XBarRSLimitsOf(averages, work.Constants), work.Precision));
}

void CalculateCpkValue(ParameterInWork& work, IndexCaller caller) {
  // Cleared first, so that an early return or the throw below leaves zeros and not the indices of
  // an earlier state.
  work.Sigma = work.Cp = work.Cpk = 0;
  const int count = work.SampleCount;
  if (count <= 0) return;
  double centre = 0;
  double r_bar = 0;
  if (work.CentPercentInspInd == u"N") {
    centre = work.SumXBar / count;
    // After a deletion the range sum from the database is used once; clearing the flag sends the
    // next call back to SumSampleRange.
    r_bar = (work.DeletionInProgress ? work.SumRangeFromDb : work.SumSampleRange) / count;
    work.DeletionInProgress = false;
  } else if (work.CentPercentInspInd == u"Y") {
    centre = work.XDoubleBar;
    // Any other inspection indicator reaches neither branch and leaves centre and r_bar at 0.
    r_bar = caller == IndexCaller::kSampleUpdate ? work.RBar : work.RBarOfJob;
  }
  double sigma = work.StdDeviation;
  if (GetCalculationMethod(work.Key.Live()) == u"RBARBYD2") {
    const std::optional<double> from_ranges = SigmaFromRanges(r_bar, work.Constants.d2);
    if (!from_ranges) throw Error(ErrorNumber::kDivisionByZero);
    // An R-bar of 4.652 with a d2 of 2.326 gives a sigma of 2, which replaces the overall standard
    // deviation.
    sigma = *from_ranges;
  }
  // The indices use the unrounded sigma; rounding it first would carry its error into both.
  const Capability capability = CapabilityOf(work.Specification, centre, sigma);
  work.Cp = RoundTo(capability.potential, work.Precision);
  work.Cpk = RoundTo(capability.centred, work.Precision);
  work.Sigma = RoundTo(sigma, work.Precision);
}

void CalculatePpkValue(ParameterInWork& work) {
  work.Pp = work.Ppk = 0;
  if (work.SampleCount <= 0) return;
  // Unlike Cpk, the centre is the mean of the sample means whatever the inspection indicator, and
  // the R-bar method has no effect here.
  const Capability performance =
      CapabilityOf(work.Specification, work.SumXBar / work.SampleCount, work.StdDeviation);
  work.Pp = RoundTo(performance.potential, work.Precision);
  work.Ppk = RoundTo(performance.centred, work.Precision);
}

void UpdateJobArrayDetails(const ParameterInWork& work, ParameterRecord& record) {
  record.SumXBar = work.SumXBar;
  record.SumSampleRange = work.SumSampleRange;
  record.SumStdDeviation = work.SumStdDeviation;
  record.SampleCount = work.SampleCount;
  // Follows the sample number, not the count: if samples 1 to 7 are complete and one does not
  // count, SampleCount is 6 but the next number is 8.
  record.NextSampleNo = work.LastCompleteSampleNo + 1;
  record.LCLXBar = work.LCLXBar;
  record.UCLXBar = work.UCLXBar;
  record.LCLr = work.LCLr;
  record.UCLr = work.UCLr;
  record.LCLs = work.LCLs;
  record.UCLs = work.UCLs;
  record.Cpk = work.Cpk;
  record.Cp = work.Cp;
  record.Ppk = work.Ppk;
  record.Pp = work.Pp;
  record.LCLxS = work.LCLxS;
  record.UCLxS = work.UCLxS;
}

}  // namespace spc
