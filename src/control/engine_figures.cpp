/*
 * Copies the results of a recalculation into the chart engine's state and stores them through the
 * engine. The state has to be filled first, because the step that writes the indices is given only
 * the engine and not the parameter in work.
 */
#include "control/engine_figures.h"

#include "platform/number_text.h"
#include "statistics/capability.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "control/state_in_hand.h"

namespace spc {

void TakeOverFigures(const ParameterInWork& work, ChartEngineState& state) {
  const int p = work.Precision;
  LimitResults& results = state.results;
  results.UCLXBarValue = work.UCLXBar;
  results.LCLXBarValue = work.LCLXBar;
  results.UCLxSValue = work.UCLxS;
  results.LCLxSValue = work.LCLxS;
  // Limits kept as text are fixed at the work's decimals: 1.5 with three decimals is "1.500". A
  // plain zero stays "0" rather than "0.000".
  results.UCLrValue = FormatFixed(work.UCLr, p);
  results.LCLrValue = work.PlainZeroLCLr ? "0" : FormatFixed(work.LCLr, p);
  results.SBarValue = work.SBar;
  results.RBarValue = GeneralText(work.RBarOfJob);
  // When no deviation can be worked out from the mean range, the engine keeps the SigmaRBarByD2 it
  // already had.
  if (const auto sigma = SigmaFromRanges(work.RBarOfJob, work.Constants.d2)) {
    results.SigmaRBarByD2 = *sigma;
  }
  ChartLimits& limits = state.limits;
  limits.XDoubleBar = GeneralText(work.XDoubleBar);
  limits.UCLs = work.PlainZeroSLimits ? "0" : FormatFixed(work.UCLs, p);
  limits.LCLs = work.PlainZeroSLimits ? "0" : FormatFixed(work.LCLs, p);
  limits.StdDev = work.StdDeviation;
  limits.PercentInsp = work.CentPercentInspInd;
  limits.PrecisionChart = limits.Precision = p;
  limits.LSLvalue = GeneralText(work.Specification.lower);
  limits.USLValue = GeneralText(work.Specification.upper);
  limits.LSLMissing = work.LSLMissing;
  limits.USLMissing = work.USLMissing;
  limits.OneSideInd = limits.OneSideIndForChart = IndicatorOf(work.Specification.sides);
  limits.SampleSize = work.SampleSize;
  state.constants = work.Constants;
  EngineCapability& capability = state.capability;
  capability.CpValue = work.Cp;
  capability.CpkValue = work.Cpk;
  capability.PpValue = work.Pp;
  capability.PpkValue = work.Ppk;
}

// Changes the engine's state and the global MonthCtrlLimits before the first write, as
// WriteIndicesInTurn() takes no record from which to read them.
void WriteBackByEngine(const ParameterInWork& work, const ParameterRecord& record,
                       clsGeneralWeb& engine) {
  TakeOverFigures(work, StateInHand(engine));
  Globals().MonthCtrlLimits = record.MonthCtrlLimits;
  // The limits are stored first: the colour and the fault marks are judged against the stored
  // ones, and the write of the indices that follows gives the row its audit entry.
  InTransaction([&] {
    const Columns limits = WorkedOutLimits(work);
    // The update is addressed through the live form of the key, whatever form the work's own key
    // has.
    const ParameterKey key = work.Key.Live();
    // With no limits worked out there is no column to set, so the update is skipped; the indices
    // are written all the same.
    if (!limits.empty()) {
      Execute(Update(key.Table(JobTable::kParameter), limits, key.Condition()));
    }
    WriteIndicesInTurn(engine);
  });
}

}  // namespace spc
