#include "charttables/histogram_summary.h"

#include "platform/number_text.h"

namespace spc {

HistogramSummary HistogramSummaryFor(std::span<const double> readings,
                                     const HistogramInputs& inputs) {
  HistogramSummary summary;
  summary.inputs = inputs;
  summary.NoOfReadings = static_cast<int>(readings.size());
  return summary;
}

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
  limits.PrecisionChart = inputs.PrecisionInd;
  limits.NoOfReadings = summary.NoOfReadings;
  limits.Mean = summary.Mean;
  limits.StdDev = summary.StdDeviation;
  HistogramValues& histogram = engine.histogram;
  histogram.LowerTol = summary.LowerTol;
  histogram.UpperTol = summary.UpperTol;
  if (summary.XMin) histogram.XMin = GeneralText(*summary.XMin);
  if (summary.XMax) histogram.XMax = GeneralText(*summary.XMax);
  histogram.ClassWidth = GeneralText(summary.ClassWidth);
  histogram.NoOfClasses = summary.NoOfClasses;
  histogram.ArrCntOfClsInterval = summary.ArrCntOfClsInterval;
  histogram.LessThanLTCountForChart = 0;
  histogram.GreaterThanUTCount = 0;
  engine.normality.ChiSquareResult = summary.ChiSquareResult;
  engine.normality.AndersonDarlingResult = summary.AndersonDarlingResult;
  engine.histogram_summary = summary;
}

}  // namespace spc
