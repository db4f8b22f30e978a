// The histogram of one parameter's readings, drawn from the class counts and statistics that the
// control hands the engine: the frame, the reference lines and their captions, the frequency
// scale, the bars and the normal curve. It reads no readings and fills no hover records.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"

namespace spc {

// `form_name` is "frmMeasurement", where the canvas is cleared first unless the chart is the
// combined one, or "frmChart", where the histogram is drawn over what is there. Any other form
// draws nothing.
void DrawHistogramForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                               const QString& form_name);

}  // namespace spc
