/*
 * Computes the figures of a histogram from its readings and inputs, then copies them into the
 * engine state that drawing uses. HistogramSummaryFor works in a fixed order: deviation, extremes
 * and shape first, then the normality verdict, then the sigma bands, classes and defect figures.
 * The order matters because the normality tests replace the summary's mean, which the bands and
 * defect rates read afterwards. The verdict also selects the capability method: standard normal,
 * non-parametric or Box-Cox. HandToDrawer performs no statistics of its own.
 */
#include "charttables/histogram_summary.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "statistics/anderson_darling.h"
#include "statistics/box_cox.h"
#include "statistics/chi_square_test.h"
#include "statistics/distribution_shape.h"
#include "statistics/histogram_classes.h"
#include "statistics/non_parametric.h"
#include "statistics/standard_deviation.h"
#include "statistics/standardised.h"
#include "shared/normality_tables.h"
#include "limits/defects_per_million_query.h"

namespace spc {
namespace {

// The deviation keeps five decimals whatever the parameter's precision, and the steps after it
// work with that rounded value.
constexpr int kDeviationDecimals = 5;
constexpr int kAllIndices = 4;
constexpr int kPerformanceIndices = 2;

// The limits arrive as text. One that does not parse as a number becomes an absent limit, which
// the callers here treat as no limit on that side.
SpecificationLimits LimitsOf(const HistogramInputs& inputs) {
  return {ParseNumber(inputs.LSLvalue), ParseNumber(inputs.USLValue),
          ParseSides(inputs.OneSideInd)};
}

// Serves both readings that passed a test and parameters with testing switched off; only the
// verdict text tells the two apart.
void UseStandardNormal(HistogramSummary& summary, const QString& verdict) {
  summary.NormalityResultText = verdict;
  summary.CapabilityIndexCount = kAllIndices;
  summary.CapabilityMethod = "S";
  summary.CapabilityMethodText = "Using Standard Normal Method";
}

// Readings that are not normal get the company's method, if it names one.
void UseMethodForNotNormal(std::span<const double> readings, const NormalityTables& tables,
                           HistogramSummary& summary) {
  const HistogramInputs& inputs = summary.inputs;
  // A type other than "N" or "B" changes nothing, so neither a verdict text nor a method is set
  // for the readings.
  if (tables.non_normality_type == u"N") {
    const PerformanceIndices indices =
        NonParametricIndices(readings, LimitsOf(inputs), inputs.PrecisionInd);
    summary.PpByNonParametric = indices.Pp;
    summary.PpkByNonParametric = indices.Ppk;
    summary.NormalityResultText = "Data is not normal.";
    summary.CapabilityMethod = "N";
    // This method yields just Pp and Ppk. The count tells readers of the summary not to expect Cp
    // and Cpk.
    summary.CapabilityIndexCount = kPerformanceIndices;
    summary.CapabilityMethodText = "Using Non-Parametric Method";
  } else if (tables.non_normality_type == u"B") {
    const BoxCoxIndices indices = BoxCoxCapability(readings, LimitsOf(inputs), inputs.AbsNominalVal,
                                                   inputs.SettingValue, tables.d2);
    // Set before the outcome is known. When the transformation fails, the method still reads "B",
    // but the index count and the method text keep their former values and the result text gives
    // the reason.
    summary.CapabilityMethod = "B";
    switch (indices.result) {
      case BoxCoxResult::kDone:
        summary.CpByBoxCox = indices.Cp;
        summary.CpkByBoxCox = indices.Cpk;
        summary.PpByBoxCox = indices.Pp;
        summary.PpkByBoxCox = indices.Ppk;
        summary.OptimizedLamda = indices.lambda;
        summary.NormalityResultText = "Data is not normal.";
        summary.CapabilityIndexCount = kAllIndices;
        summary.CapabilityMethodText = "Using Box-Cox Transformation Method.";
        break;
      case BoxCoxResult::kNoLambda: summary.NormalityResultText = "No Box-Cox lambda found."; break;
      case BoxCoxResult::kNegativeData: summary.NormalityResultText = "Data is negative."; break;
    }
  }
}

// Both tests standardise by the readings' deviation and leave their unrounded mean.
void JudgeNormality(std::span<const double> readings, const NormalityTables& tables,
                    HistogramSummary& summary) {
  const HistogramInputs& inputs = summary.inputs;
  const int decimals = inputs.PrecisionInd;
  if (!inputs.UseNormalityTest) {
    UseStandardNormal(summary, " NA");
    return;
  }
  // Stays in force when neither test is selected. Both checks at the end then fail, and no verdict
  // or method is written.
  Normality result = Normality::kNotTestable;
  // Chi-square comes first, so it is the test that runs when both are selected.
  if (inputs.UseChiSquare) {
    // With a minimum of 50, 49 readings stop here and 50 are tested. Stopping early leaves the
    // mean as the caller set it, and no capability method is chosen. The Anderson-Darling branch
    // has no such minimum.
    if (summary.NoOfReadings < inputs.NoOfReadingsForCpk) {
      summary.NormalityResultText = "Insufficient Data.";
      summary.ChiSquareResult = static_cast<int>(Normality::kNotTestable);
      return;
    }
    const ChiSquareOutcome outcome =
        ChiSquareTest(readings, summary.StdDeviation, tables.normal, tables.critical_by_freedom);
    result = outcome.result;
    // Replaces X-double-bar with the mean of the readings, even if the test then finds the data
    // not testable. The sigma bands and defect rates computed later are centred on it.
    summary.Mean = outcome.mean;
    summary.ChiSquareResult = static_cast<int>(result);
    summary.ChiSquareShown = RoundTo(outcome.statistic, decimals);
    summary.ConfidenceLevel = tables.confidence_level.value_or(0);
    summary.DegreeOfFreedom = outcome.degrees_of_freedom;
    if (result == Normality::kNotTestable) {
      summary.NormalityResultText = "Data is not proper for Chi-Square Test.";
    }
  } else if (inputs.UseAndersonDarling) {
    const AndersonDarlingOutcome outcome =
        AndersonDarling(readings, summary.StdDeviation, tables.normal);
    constexpr int kTestDecimals = 13;
    result = outcome.result;
    summary.Mean = outcome.mean;
    summary.AndersonDarlingResult = static_cast<int>(result);
    // Rounding to 13 decimals first removes floating-point residue, so 0.7499999999999999 counts
    // as 0.75 before it is cut to the shown decimals. A single rounding to one decimal would treat
    // the two differently.
    summary.AndersonDarlingShown = RoundTo(RoundTo(outcome.statistic, kTestDecimals), decimals);
    summary.AndersonDarlingCriticalShown =
        RoundTo(RoundTo(outcome.critical, kTestDecimals), decimals);
  }
  if (result == Normality::kNormal) UseStandardNormal(summary, "Data is normal.");
  // The readings go on in the order they were taken, which Box-Cox's moving ranges follow.
  if (result == Normality::kNotNormal) UseMethodForNotNormal(readings, tables, summary);
}

// The class width is rounded, so the last class takes whatever lies beyond its bound.
void CountClasses(std::span<const double> readings, HistogramSummary& summary) {
  // Needs at least one reading, since the extremes are dereferenced without a check;
  // HistogramSummaryFor returns earlier for an empty set.
  const int decimals = summary.inputs.PrecisionInd;
  const double low = *summary.XMin;
  const auto range = static_cast<float>(RoundTo(*summary.XMax - low, decimals));
  summary.NoOfClasses = ClassCountFor(summary.NoOfReadings);
  summary.ClassWidth =
      RoundTo(static_cast<float>(range / static_cast<float>(summary.NoOfClasses)), decimals);
  // One slot more than there are classes. The loop below never reaches it, so the last entry stays
  // 0.
  summary.ArrCntOfClsInterval.assign(summary.NoOfClasses + 1, 0);
  for (const double reading : readings) {
    // A reading on a bound belongs to the class above it. With a low of 10, a width of 0.5 and
    // four classes, 10.5 goes to the second class and 12.3 to the fourth. If the width is 0,
    // because all readings are equal or the range rounds away, no reading lies below a bound and
    // the last class takes them all.
    int j = 1;
    while (j < summary.NoOfClasses && !(reading < low + j * summary.ClassWidth)) ++j;
    ++summary.ArrCntOfClsInterval[j - 1];
  }
}

// A lower-limit-only parameter has no upper limit to fall outside.
double CountOutOfTolerance(std::span<const double> readings, const HistogramInputs& inputs) {
  const SpecificationLimits limits = LimitsOf(inputs);
  const bool upper = limits.usl && limits.sides != Sides::kLowerOnly;
  // Both comparisons are strict: with limits 9 and 11, readings of exactly 9 and 11 are in
  // tolerance and 11.01 is out. An absent limit rejects nothing.
  return static_cast<double>(std::ranges::count_if(readings, [&](double x) {
    return (limits.lsl && x < *limits.lsl) || (upper && x > *limits.usl);
  }));
}

// Reads the summary's mean, so it must run after JudgeNormality has settled it. The limits are
// narrowed to single precision before the calculation, and the result is rounded to a whole number
// with ties going to the even one: 2.5 becomes 2 and 3.5 becomes 4.
double WholeDefectsPerMillion(const HistogramSummary& summary, double sigma) {
  const SpecificationLimits limits = LimitsOf(summary.inputs);
  const auto single = [](std::optional<double> limit) -> std::optional<float> {
    if (!limit) return std::nullopt;
    return static_cast<float>(*limit);
  };
  return RoundHalfEvenTo(
      DefectPerMillion(single(limits.usl), single(limits.lsl), summary.Mean, sigma), 0);
}

}  // namespace

HistogramSummary HistogramSummaryFor(std::span<const double> readings,
                                     const HistogramInputs& inputs) {
  HistogramSummary summary;
  summary.inputs = inputs;
  summary.NoOfReadings = static_cast<int>(readings.size());
  // An empty set returns before the tables are read, carrying just the inputs and a count of 0.
  // The extremes stay absent, which HandToDrawer checks for.
  if (readings.empty()) return summary;
  const NormalityTables tables = ReadNormalityTables();
  const int decimals = inputs.PrecisionInd;
  const double readings_mean = MeanOf(readings);
  const double deviation = RoundTo(StandardDeviation(readings), kDeviationDecimals);
  summary.StdDeviation = deviation;
  const auto [low, high] = std::ranges::minmax(readings);
  summary.XMin = low;
  summary.XMax = high;
  // Three deviations either side of the mean of the readings, not of X-double-bar: a mean of 10
  // and a deviation of 0.1 give 9.7 and 10.3.
  summary.LowerTol = RoundTo(readings_mean - 3 * deviation, decimals);
  summary.UpperTol = RoundTo(readings_mean + 3 * deviation, decimals);
  // The shape is taken about X-double-bar, which stays the mean unless a normality test runs.
  summary.Mean = readings_mean;
  // If X-double-bar is not a number, the shape is not calculated, and skewness and kurtosis keep
  // their initial values.
  if (const std::optional<double> centre = ParseNumber(inputs.XDoubleBar)) {
    summary.Mean = *centre;
    summary.Skewness = SampleSkewness(readings, *centre, deviation, decimals);
    summary.Kurtosis = SampleExcessKurtosis(readings, *centre, deviation, decimals);
  }
  // Uses the reading count and the deviation stored above, and may change the mean that the
  // following steps take.
  JudgeNormality(readings, tables, summary);
  const SigmaBands bands = SigmaBandsOf(readings, summary.Mean, deviation, decimals);
  summary.SigmaPercentPlus1 = bands.plus1;
  summary.SigmaPercentPlus2 = bands.plus2;
  summary.SigmaPercentPlus3 = bands.plus3;
  summary.SigmaPercentMinus1 = bands.minus1;
  summary.SigmaPercentMinus2 = bands.minus2;
  summary.SigmaPercentMinus3 = bands.minus3;
  CountClasses(readings, summary);
  summary.OutOfToleranceCount = CountOutOfTolerance(readings, inputs);
  // The same limits and mean are used twice, first with the overall deviation and then with the
  // one estimated from ranges, so the two figures differ only through sigma.
  summary.DefectsPerMillion = WholeDefectsPerMillion(summary, deviation);
  summary.DefectsPerMillionRBar = WholeDefectsPerMillion(summary, inputs.StdDevRBarByD2);
  return summary;
}

// Overwrites the limits, histogram and normality fields of the engine with those of this summary,
// so that the chart and its figures come from the same readings. The inputs pass through
// unchanged; numbers that the engine holds as text are converted on the way.
void HandToDrawer(const HistogramSummary& summary, ChartEngineState& engine) {
  const HistogramInputs& inputs = summary.inputs;
  ChartLimits& limits = engine.limits;
  limits.USLValue = inputs.USLValue;
  limits.LSLvalue = inputs.LSLvalue;
  limits.NominalValue = inputs.NominalText;
  limits.OneSideInd = inputs.OneSideInd;
  limits.OneSideIndForChart = inputs.OneSideInd;
  limits.AbsNominalVal = inputs.AbsNominalVal;
  limits.XDoubleBar = inputs.XDoubleBar;
  limits.UCLXBar = inputs.XBarUCL;
  limits.LCLXBar = inputs.XBarLCL;
  limits.Precision = limits.PrecisionChart = inputs.PrecisionInd;
  limits.NoOfReadings = summary.NoOfReadings;
  limits.Mean = summary.Mean;
  limits.StdDev = summary.StdDeviation;
  HistogramValues& histogram = engine.histogram;
  histogram.LowerTol = summary.LowerTol;
  histogram.UpperTol = summary.UpperTol;
  // For an empty summary there are no extremes, and the engine keeps the texts it had.
  if (summary.XMin) histogram.XMin = GeneralText(*summary.XMin);
  if (summary.XMax) histogram.XMax = GeneralText(*summary.XMax);
  histogram.ClassWidth = GeneralText(summary.ClassWidth);
  histogram.NoOfClasses = summary.NoOfClasses;
  histogram.ArrCntOfClsInterval = summary.ArrCntOfClsInterval;
  // CountClasses puts each reading into some class, so nothing is left over for these two counts,
  // and values from an earlier chart must not linger.
  histogram.LessThanLTCountForChart = 0;
  histogram.GreaterThanUTCount = 0;
  NormalityResults& normality = engine.normality;
  normality.NormalityTestOn = inputs.UseNormalityTest;
  normality.ChiSquareResult = summary.ChiSquareResult;
  normality.AndersonDarlingResult = summary.AndersonDarlingResult;
  normality.CpByBoxCox = summary.CpByBoxCox;
  normality.CpkByBoxCox = summary.CpkByBoxCox;
  normality.PpByBoxCox = summary.PpByBoxCox;
  normality.PpkByBoxCox = summary.PpkByBoxCox;
  normality.PpByNonParametric = summary.PpByNonParametric;
  normality.PpkByNonParametric = summary.PpkByNonParametric;
  normality.OptimizedLamda = summary.OptimizedLamda;
  // The complete summary is kept as well, including figures not copied above, such as the sigma
  // bands, the shape and the defect rates.
  engine.histogram_summary = summary;
}

}  // namespace spc
