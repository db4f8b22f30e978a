// The window and the hover slot of one drawing, from the engine's state.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_frame.h"
#include "charts/common/point_window.h"

namespace spc {

// What the engine's state asks of the window.
WindowRequest WindowRequestOf(const ChartEngineState& engine, ChartForm form);

// Keeps the online window of the newest samples in AbsolutePositionXCHT, for paging.
PointWindow ChooseWindow(ChartEngineState& engine, ChartForm form, int record_count);
PointWindow ChooseWindow(ChartEngineState& engine, const WindowRequest& request, int record_count);

// Empties the slot of the chart in hand for `record_count` records; none for a slot outside 0..5.
HoverSlot* ResetHoverSlot(HoverTable& table, int slot, int record_count);

}  // namespace spc
