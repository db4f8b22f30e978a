// Hands the state of the chart about to be drawn from the control to its chart engine.
#pragma once

#include "controlchart/cls_general_web.h"
#include "model/parameter_record.h"
#include "control/chart_context.h"
#include "control/histogram_build.h"

namespace spc {

// What the engine receives besides the canvas and the records.
struct ChartHandOver {
  const ChartContext& context;
  const ParameterRecord& parameter;
  const HistogramStatistics& histogram;
  const PagingPosition& paging;
  const ChartSettings& settings;
  int DecimalsShown = 0;
  double TwipsPerPixelX = 15;  // Of the screen.
  double TwipsPerPixelY = 15;
};

// The fill style of the zone bands from the setting "GraphFillStyle"; 0, solid, when it is absent
// or no whole number of 16 bits.
int GraphFillStyleSetting();

// Sets the engine's values for the chart slot `canvas_index` by the chart family. A pre-control
// chart of a lower-only parameter reads the best sample as its upper limit, which throws when the
// job parameter is missing.
void SetChartObjectProperties(clsGeneralWeb& engine, const ChartHandOver& chart, int canvas_index,
                              double zoom);

}  // namespace spc
