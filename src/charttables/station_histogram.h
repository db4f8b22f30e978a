// The histogram page of the station tables: its header and readings, read back, and the statistics
// worked out from them for the drawer and the panels.
#pragma once

#include <QString>

#include <functional>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_fetch.h"
#include "charttables/fetch_steps.h"

namespace spc {

// Runs the engine's chart-data fetch of "HIST" for the chart's serial number and parameter, with
// its table writer only when `write_tables`, and gives what it loaded; null when it found no
// parameter.
using FetchHistogram = std::function<const ChartFetch*(FetchKind kind, bool write_tables)>;

// Draws the histogram of `serial` on the engine's station; the tables are filled when its header
// is missing. The parameter's statistics are always its own: with a header in place they are
// fetched without writing. A chart without header or readings is drawn as nothing; on the
// measurement form it says so.
void DrawStationHistogram(ChartEngineState& state, int serial, const QString& part_para_code,
                          ChartCanvas& canvas, const FetchHistogram& fetch);

}  // namespace spc
