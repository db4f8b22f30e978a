// The upper chart of a pair: X-bar, median or individual values, with its zone bands, limit
// lines, coloured points, remark ticks and hover records.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charts/common/chart_records.h"

namespace spc {

// `form_name` is "frmMeasurement" or "frmChart". On the measurement form the X-bar charts
// ("XBARR", "XBARS") read their samples themselves and leave them in `records` for the lower
// chart; every other chart plots `records` as they come.
void DrawXBarChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas, ChartRecords& records,
                               const QString& form_name);

}  // namespace spc
