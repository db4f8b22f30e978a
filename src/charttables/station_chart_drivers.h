// The charts of the station tables, each drawn as a full page. One skeleton serves them all: it
// looks for the chart's header, has the engine fill the tables when it is missing, takes over the
// header's texts and the job parameter's precision, then the chart's own step sets the scales and
// draws from the detail rows.
#pragma once

#include <QString>

#include <functional>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charttables/fetch_steps.h"

namespace spc {

enum class StationChartKind {
  kIndividuals,  // Also the four capability trends, by the engine's chart code.
  kMovingRange,
  kMedian,
  kPreControl,
  kXBarR,  // Also the combined page.
  kXBarS,
};

// Runs the engine's chart-data fetch of `fetch_code` for the chart's serial number and parameter.
using FillStationTables = std::function<void(FetchKind kind, const QString& fetch_code)>;

// Draws the chart of `serial` on the engine's station; `fill` runs when its header is missing.
// Says so and draws nothing when the tables still hold no header, or no job parameter matches.
void DrawStationChart(ChartEngineState& state, StationChartKind kind, int serial,
                      const QString& part_para_code, ChartCanvas& canvas,
                      const FillStationTables& fill);

}  // namespace spc
