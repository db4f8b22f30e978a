// The upper chart of a pair: X-bar, median or individual values, with its zone bands, limit
// lines, coloured points, remark ticks and hover records.
#pragma once

#include <QString>

#include "charts/common/chart_records.h"
#include "charts/common/revision_lookups.h"
#include "engine/chart_engine_state.h"
#include "platform/canvas/chart_canvas.h"

namespace spc {

// `form_name` is "frmMeasurement" or "frmChart". On the measurement form the X-bar charts
// ("XBARR", "XBARS") read their samples themselves and leave them in `records` for the lower
// chart; every other chart plots `records` as they come. `revisions` answers the look-ups of the
// stepped limits while several revisions are shown; without it they are not shown.
void DrawXBarChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas, ChartRecords& records,
                               const QString& form_name, RevisionLookups* revisions = nullptr);

}  // namespace spc
