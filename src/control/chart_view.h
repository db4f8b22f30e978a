// Draws the chart of the parameter on screen: hands the chart's state to the engine and runs the
// drawers of its chart code.
#pragma once

#include "control/grid_pager.h"
#include "engine/chart_engine_state.h"
#include "model/job_record.h"
#include "platform/canvas/chart_canvas.h"
#include "shared/chart_code.h"

namespace spc {

struct ChartRequest {
  ChartCode chart = ChartCode::kXBarR;
  int filter_count = 0;
  bool history = false;
  int fill_style = 0;  // The zone bands' GraphFillStyle; 0 is solid.
  PageRequest page = PageRequest::kNone;
  // Where the grid's page starts, which a page step shows on the chart too.
  int sample_start = 0;
  int reading_start = 0;
};

// A chart code without a drawer leaves the canvas white.
void DrawParameterChart(ChartEngineState& engine, ChartCanvas& canvas, const JobRecord& job,
                        const ParameterRecord& parameter, const ChartRequest& request);

}  // namespace spc
