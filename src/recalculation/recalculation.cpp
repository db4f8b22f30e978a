#include "recalculation/recalculation.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "statistics/sample_window.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "limits/last_sample_capability.h"
#include "limits/revision_lookups.h"
#include "limits/sample_queries.h"
#include "limits/window_limits.h"
#include "recalculation/counted_data.h"

namespace spc {
namespace {

bool RecalculatesAtThisCount(const ParameterInWork& work) {
  if (!work.CalculateControlLimitText.trimmed().isEmpty()) return false;
  const int every = work.RecalcLimitAfterSamples;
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
  work.PlainZeroLCLr = work.PlainZeroSLimits = false;
  work.WorkedOut = {.xbar = true, .range = true, .s = true};
}

// What the averages of the summed samples are rounded on.
enum class Rounds {
  kSumsAndRBar,  // The sums, and R-bar before the limits are taken from it.
  kSums,
  kNothing,
};

// The averages of the summed samples and the range and S limits that follow from them. Gives all
// the limits, the X-bar ones included, or none when no sample was summed.
std::optional<XBarRSLimits> AveragesOfSamples(ParameterInWork& work, const SampleSums& sums,
                                              Rounds rounds = Rounds::kSumsAndRBar) {
  const int p = work.Precision;
  const auto sum = [&](double value) {
    return rounds == Rounds::kNothing ? value : RoundTo(value, p);
  };
  work.WindowSumXBar = sum(sums.means);
  work.SumRangeFromDb = sum(sums.ranges);
  work.SBar = sum(sums.deviations);
  if (sums.count > 0) {
    const FigureCounts n = sums.Figures();
    const double r_bar = AverageOf(work.SumRangeFromDb, n.ranges);
    work.RBarOfJob = rounds == Rounds::kSumsAndRBar ? RoundTo(r_bar, p) : r_bar;
    work.XDoubleBar = AverageOf(work.WindowSumXBar, n.means);
    work.SBar = AverageOf(work.SBar, n.deviations);
  }
  // The X-bar limits of S take S-bar as it is, the S limits S-bar rounded.
  const XBarRSLimits exact_s =
      XBarRSLimitsOf({work.XDoubleBar, work.RBarOfJob, work.SBar}, work.Constants);
  work.SBar = RoundTo(work.SBar, p);
  XBarRSLimits limits =
      Rounded(XBarRSLimitsOf({work.XDoubleBar, work.RBarOfJob, work.SBar}, work.Constants), p);
  limits.xbar_s = Rounded(exact_s, p).xbar_s;
  work.UCLr = limits.range.upper;
  work.LCLr = limits.range.lower;
  work.UCLs = limits.sigma.upper;
  work.LCLs = limits.sigma.lower;
  work.PlainZeroLCLr = work.PlainZeroSLimits = false;
  work.WorkedOut.range = work.WorkedOut.s = true;
  if (sums.count == 0) return std::nullopt;
  return limits;
}

void SetMovingRangeLimits(ParameterInWork& work) {
  const MovingRangeLimits limits =
      MovingRangeLimitsOf(work.XDoubleBar, work.RBarOfJob, work.Constants);
  work.UCLXBar = RoundTo(limits.individuals.upper, work.Precision);
  work.LCLXBar = RoundTo(limits.individuals.lower, work.Precision);
  work.UCLr = RoundTo(limits.moving_range.upper, work.Precision);
  work.LCLr = RoundTo(limits.moving_range.lower, work.Precision);
  work.PlainZeroLCLr = false;
  work.WorkedOut.xbar = work.WorkedOut.range = true;
}

// The samples that fix the limits: the first `first` that count, or the block of them.
struct LimitSamples {
  int first = 0;
  std::optional<SampleWindow> block;
};

std::vector<double> ReadingsOf(const ParameterInWork& work, const LimitSamples& samples) {
  if (samples.block) {
    return ReadSpanReadings(work.Key.Live(), {samples.block->after + 1, samples.block->last});
  }
  if (samples.first < 1) return {};
  return ReadingsThatCount(work.Key.Live(), {.first = samples.first});
}

// None when no sample was summed, and then nothing changes.
std::optional<XBarRSLimits> AveragesOf(ParameterInWork& work, const LimitSamples& samples,
                                       Rounds rounds) {
  SampleSums sums;
  if (samples.block) {
    sums = ReadSampleSums(work.Key.Live(), *samples.block);
  } else if (samples.first >= 1) {
    sums = SumsThatCount(work.Key.Live(), samples.first);
  }
  if (sums.count == 0) return std::nullopt;
  return AveragesOfSamples(work, sums, rounds);
}

// The limits from the tolerance need both its limits: once the recalculation is stored, the user
// learns why they stand as they were.
void SayNoStartingLimits(const ParameterInWork& work) {
  const QString lacks = work.LSLMissing && work.USLMissing ? "no specification limits"
                        : work.USLMissing                  ? "no upper specification limit"
                                                           : "no lower specification limit";
  const QString text = QString(
                           "Parameter %1 has %2: its control limits are not worked out from "
                           "its specification.")
                           .arg(work.Key.code.trimmed(), lacks);
  CurrentConnection()->AfterCommit([text] { ShowMessage({.text = text}); });
}

bool FullInspection(const ParameterInWork& work) {
  const bool full_inspection = work.CentPercentInspInd == u"Y";
  if (!full_inspection && work.CentPercentInspInd != u"N") {
    throw Error(ErrorNumber::kInvalidArgument, "No inspection indicator");
  }
  return full_inspection;
}

// The first samples that count and fix the limits: with "Y" every complete block of them
// (RecalcBlockCount is set to their number), otherwise the first RecalcLimitAfterSamples, none
// while too few count. Nothing when there is no block length, or when a parameter inspected in
// full has its limits fixed once already.
std::optional<LimitSamples> FirstLimitSamples(ParameterInWork& work) {
  const bool full_inspection = FullInspection(work);
  const int every = work.RecalcLimitAfterSamples;
  if (every < 1) return std::nullopt;
  const int counted = work.SampleCount;
  if (work.RepetativeReCalc == u"Y") {
    work.RecalcBlockCount = counted / every;
    return LimitSamples{.first = every * work.RecalcBlockCount};
  }
  if (counted >= every && full_inspection) return std::nullopt;
  return LimitSamples{.first = counted >= every ? every : 0};
}

// A count that the rule of CalculateControlLimits passes over: with "Y" between two whole multiples
// of RecalcLimitAfterSamples, while neither the host's window nor a stored limit setting rules.
bool BetweenMultiples(const ParameterInWork& work) {
  return work.RepetativeReCalc == u"Y" && !Globals().CalCtrlLimit &&
         work.CalculateControlLimitText.trimmed().isEmpty() && work.RecalcLimitAfterSamples > 0 &&
         work.SampleCount % work.RecalcLimitAfterSamples != 0;
}

// Inspected in full: the centre line is the readings' mean, worked out before, and R-bar that of
// the samples summed, their range sum rounded.
std::optional<XBarRSLimits> LimitsOfReadingsAndRanges(const ParameterInWork& work,
                                                      const SampleSums& sums) {
  if (sums.count == 0) return std::nullopt;
  const int p = work.Precision;
  const double r_bar = RoundTo(AverageOf(RoundTo(sums.ranges, p), sums.Figures().ranges), p);
  return Rounded(XBarRSLimitsOf({work.XDoubleBar, r_bar, 0}, work.Constants), p);
}

void SetXBarAndRangeLimits(ParameterInWork& work, const XBarRSLimits& limits) {
  work.UCLXBar = limits.xbar_r.upper;
  work.LCLXBar = limits.xbar_r.lower;
  work.UCLr = limits.range.upper;
  work.LCLr = limits.range.lower;
  work.PlainZeroLCLr = false;
  work.WorkedOut.xbar = work.WorkedOut.range = true;
}

}  // namespace

bool AveragesOfReadings(ParameterInWork& work, const std::vector<double>& readings, bool exact) {
  const int p = work.Precision;
  if (readings.empty()) return false;
  double sum = readings.front();
  double ranges = 0;
  for (size_t i = 1; i < readings.size(); ++i) {
    sum += readings[i];
    ranges += RoundTo(std::abs(readings[i - 1] - readings[i]), p);
  }
  const double count = static_cast<double>(readings.size());
  work.XDoubleBar = exact ? sum / count : RoundTo(sum / count, p);
  work.RBarOfJob = exact ? ranges / count : RoundTo(ranges / count, p);
  work.LCLs = work.UCLs = 0;
  work.PlainZeroSLimits = true;
  work.WorkedOut.s = true;
  return true;
}

void SetStartingLimits(ParameterInWork& work) {
  const int p = work.Precision;
  const Tolerance& specification = work.Specification;
  double factor = 0;
  if (work.CLCalculateSpecifyInd == u"S") {
    work.UCLXBar = RoundTo(work.UCLInitXbar, p);
    work.LCLXBar = RoundTo(work.LCLInitXbar, p);
    work.LCLr = RoundTo(work.LCLRInitValue, p);
    work.UCLr = RoundTo(work.UCLRInitValue, p);
    work.PlainZeroLCLr = false;
    work.WorkedOut.xbar = work.WorkedOut.range = true;
    return;
  }
  if (work.CLCalculateSpecifyInd != u"C") return;
  if (work.CheckSpecLmtInd == u"C") factor = 0.75;
  if (work.CheckSpecLmtInd == u"S") factor = 1;
  if (factor == 0) return;
  if (work.LSLMissing || work.USLMissing) {
    SayNoStartingLimits(work);
    return;
  }
  // Without a nominal value the tolerance is centred on the middle of the specification.
  const double nominal =
      work.NominalValue.value_or((specification.lower + specification.upper) / 2);
  work.UCLXBar = RoundTo((specification.upper - nominal) * factor + nominal, p);
  work.LCLXBar = RoundTo(nominal - (nominal - specification.lower) * factor, p);
  work.LCLr = 0;
  work.PlainZeroLCLr = true;
  work.UCLr = RoundTo(std::abs(specification.upper - specification.lower) * factor, p);
  work.WorkedOut.xbar = work.WorkedOut.range = true;
}

void ControlLimitsFromFirstSamples(ParameterInWork& work) {
  const std::optional<LimitSamples> samples = FirstLimitSamples(work);
  if (!samples) return;
  const bool repeated = work.RepetativeReCalc == u"Y";
  bool averaged = false;
  if (FullInspection(work)) {
    averaged = AveragesOfReadings(work, ReadingsOf(work, *samples), false);
  } else {
    // Once fixed, the X-bar limits stand; where they follow, R-bar stays exact.
    const std::optional<XBarRSLimits> limits =
        AveragesOf(work, *samples, repeated ? Rounds::kSums : Rounds::kSumsAndRBar);
    averaged = limits.has_value();
    if (averaged && repeated) SetLimits(work, *limits);
  }
  if (!averaged && work.SampleCount < work.RecalcLimitAfterSamples) SetStartingLimits(work);
}

void ControlLimitsForJobUpdate(ParameterInWork& work) {
  std::optional<LimitSamples> samples = FirstLimitSamples(work);
  if (!samples) return;
  if (work.RepetativeReCalc == u"Y" && Globals().CalCtrlLimit) {
    samples->block = LastSamplesStartEndLong(work.Key.Live(), work.RecalcLimitAfterSamples);
  }
  bool averaged = false;
  if (FullInspection(work)) {
    averaged = AveragesOfReadings(work, ReadingsOf(work, *samples), true);
    if (averaged) SetMovingRangeLimits(work);
  } else {
    // The sums are taken as they are.
    const std::optional<XBarRSLimits> limits = AveragesOf(work, *samples, Rounds::kNothing);
    averaged = limits.has_value();
    if (averaged) SetLimits(work, *limits);
  }
  if (!averaged && work.SampleCount < work.RecalcLimitAfterSamples) SetStartingLimits(work);
}

void DataForControlLimitsCalculation(ParameterInWork& work) {
  const bool full_inspection = FullInspection(work);
  const int every = work.RecalcLimitAfterSamples;
  if (every < 1) return;
  const int first = every * work.RecalcBlockCount;
  if (work.RepetativeReCalc == u"Y" && first >= 1) {
    const ParameterKey key = work.Key.Live();
    std::optional<XBarRSLimits> limits;
    if (!full_inspection) {
      limits = AveragesOfSamples(work, SumsThatCount(key, first));
    } else if (AveragesOfReadings(work, ReadingsThatCount(key, {.first = first}), false)) {
      limits = LimitsOfReadingsAndRanges(work, SumsThatCount(key, first));
    }
    if (BetweenMultiples(work)) {
      // The limits stored at the last whole multiple may take a sample that is gone: they become
      // those of the first samples that are left, as that multiple fixed them.
      if (limits && full_inspection) SetXBarAndRangeLimits(work, *limits);
      if (limits && !full_inspection) SetLimits(work, *limits);
      return;
    }
    CalculateControlLimits(work, false);
    return;
  }
  if (work.LastCompleteSampleNo - work.HomogenizedCount < every) {
    SetStartingLimits(work);
  } else if (work.RepetativeReCalc == u"N" && work.CalculateControlLimitText.trimmed().isEmpty()) {
    // Fixed once, the limits are those of the first samples left, as each save from now on works
    // them out: a deleted sample among them no longer stays in them.
    const SampleSums sums = SumsThatCount(work.Key.Live(), every);
    if (sums.count < every) return;
    const SampleAverages averages = AveragesOf(sums).value_or(SampleAverages{});
    SetLimits(work, Rounded(XBarRSLimitsOf(averages, work.Constants), work.Precision));
  }
}

void CalculateControlLimits(ParameterInWork& work, bool window_calculation) {
  if (work.SampleCount == 0) return;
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
  work.Sigma = work.Cp = work.Cpk = 0;
  if (work.SampleCount <= 0) return;
  double centre = 0;
  double r_bar = 0;
  if (work.CentPercentInspInd == u"N") {
    centre = AverageOf(work.SumXBar, work.SampleFigures.means);
    r_bar = AverageOf(work.DeletionInProgress ? work.SumRangeFromDb : work.SumSampleRange,
                      work.SampleFigures.ranges);
    work.DeletionInProgress = false;
  } else if (work.CentPercentInspInd == u"Y") {
    centre = work.XDoubleBar;
    r_bar = caller == IndexCaller::kSampleUpdate ? work.RBar : work.RBarOfJob;
  }
  double sigma = work.StdDeviation;
  if (GetCalculationMethod(work.Key.Live()) == u"RBARBYD2") {
    sigma = SigmaFromRanges(r_bar, work.Constants.d2).value_or(0);
  }
  const Capability capability = CapabilityOf(work.Specification, centre, sigma);
  work.Cp = RoundTo(capability.potential, work.Precision);
  work.Cpk = RoundTo(capability.centred, work.Precision);
  work.Sigma = RoundTo(sigma, work.Precision);
}

void CalculatePpkValue(ParameterInWork& work) {
  work.Pp = work.Ppk = 0;
  if (work.SampleCount <= 0) return;
  const Capability performance = CapabilityOf(
      work.Specification, AverageOf(work.SumXBar, work.SampleFigures.means), work.StdDeviation);
  work.Pp = RoundTo(performance.potential, work.Precision);
  work.Ppk = RoundTo(performance.centred, work.Precision);
}

int UpdateLastSampleIndices(ParameterInWork& work, ParameterRecord& record, int precision) {
  const LastSampleResult last =
      CalculateLastSampleNo(work.Key,
                            {.sample_count = work.SampleCount,
                             .last_samples = record.CpkPpkLastSamples,
                             .current = {work.Cp, work.Cpk, work.Pp, work.Ppk},
                             .tolerance = work.Specification,
                             .precision = precision,
                             .sample_size = record.SampleSize},
                            work.Constants);
  record.LastCp = last.indices.cp;
  record.LastCpk = last.indices.cpk;
  record.LastPp = last.indices.pp;
  record.LastPpk = last.indices.ppk;
  return last.max_sample_no;
}

void UpdateJobArrayDetails(const ParameterInWork& work, ParameterRecord& record) {
  record.SumXBar = work.SumXBar;
  record.SumSampleRange = work.SumSampleRange;
  record.SumStdDeviation = work.SumStdDeviation;
  record.SampleCount = work.SampleCount;
  record.SampleFigures = work.SampleFigures;
  record.NextSampleNo = work.LastCompleteSampleNo + 1;
  record.LastSampleNo = work.LastSampleNo;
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
