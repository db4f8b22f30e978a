// The figures of a recalculation, kept by the chart engine for its drawings and tables.
#pragma once

#include "model/parameter_in_work.h"
#include "engine/chart_engine_state.h"

namespace spc {

// The limits, centre values, spread and inspection of `work` into the engine's own members: the
// range and S limits as texts with the work's decimals ("0" where they were set to 0 rather than
// worked out), the centre values as plain texts.
void TakeOverFigures(const ParameterInWork& work, ChartEngineState& state);

}  // namespace spc
