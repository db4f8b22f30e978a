#include "control/engine_figures.h"

#include "platform/number_text.h"
#include "statistics/capability.h"

namespace spc {

void TakeOverFigures(const ParameterInWork& work, ChartEngineState& state) {
  const int p = work.Precision;
  LimitResults& results = state.results;
  results.UCLXBarValue = work.UCLXBar;
  results.LCLXBarValue = work.LCLXBar;
  results.UCLxSValue = work.UCLxS;
  results.LCLxSValue = work.LCLxS;
  results.UCLrValue = FormatFixed(work.UCLr, p);
  results.LCLrValue = FormatFixed(work.LCLr, p);
  results.SBarValue = work.SBar;
  results.RBarValue = GeneralText(work.RBarOfJob);
  if (const auto sigma = SigmaFromRanges(work.RBarOfJob, work.Constants.d2)) {
    results.SigmaRBarByD2 = *sigma;
  }
  ChartLimits& limits = state.limits;
  limits.XDoubleBar = GeneralText(work.XDoubleBar);
  limits.UCLs = FormatFixed(work.UCLs, p);
  limits.LCLs = FormatFixed(work.LCLs, p);
  limits.StdDev = work.StdDeviation;
  limits.PercentInsp = work.CentPercentInspInd;
  limits.PrecisionChart = p;
  limits.SampleSize = work.SampleSize;
  state.constants = work.Constants;
}

}  // namespace spc
