// The lower chart of a pair: the range, the standard deviation or the moving range under the
// upper chart, with its limits, coloured points and hover records, and the titles of both charts.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charts/common/chart_records.h"

namespace spc {

// Draws on the canvas and from the records that DrawXBarChartForOnOffLine has just used.
void DrawBarRSMRChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                                  const ChartRecords& records, const QString& form_name);

}  // namespace spc
