// The coloured zones of a pre-control chart, the names and values of its limits beside them, and
// where the upper scale's limit lines lie. One table holds the zones of each one-sided indicator
// and form.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_writer.h"
#include "charts/precontrol/pre_control_layout.h"

namespace spc {

// Nothing for unknown sides or a form without a layout; the scale's positions then stay as they
// were.
void PaintPreControlZones(ChartWriter& writer, const PreControlLayout& layout,
                          ChartEngineState& engine);

// The limit values as the chart shows them: with one decimal less than the chart's values.
QString PreControlLimitText(double value, int precision);

}  // namespace spc
