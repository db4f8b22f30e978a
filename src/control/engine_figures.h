// The figures of a recalculation, kept by the chart engine for its drawings and tables.
#pragma once

#include "controlchart/cls_general_web.h"
#include "model/parameter_in_work.h"
#include "engine/chart_engine_state.h"

namespace spc {

// The limits, centre values, spread, inspection and indices of `work` into the engine's own
// members: the range and S limits as texts with the work's decimals ("0" where they were set to 0
// rather than worked out), the centre values and specification limits as plain texts.
void TakeOverFigures(const ParameterInWork& work, ChartEngineState& state);

// The figures of `work` into the engine, with its specification, decimals and current indices; the
// limits worked out stored, and the indices written back by the engine for the parameter of
// `record`, whose MonthCtrlLimits tells which samples a revision has closed. All or nothing.
void WriteBackByEngine(const ParameterInWork& work, const ParameterRecord& record,
                       clsGeneralWeb& engine);

}  // namespace spc
