// The lines around a pre-control chart's points: the chart form's separators and base line, the
// vertical axis lines, the line that ends the machine setting, and the chart form's limit caption.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_writer.h"
#include "charts/precontrol/pre_control_layout.h"

namespace spc {

// The chart form's page is divided into bands by three lines.
void PaintSeparators(ChartCanvas& canvas, const PreControlLayout& layout);

// Both axis lines, and on the chart form the limits under the chart; a limit that the parameter
// lacks, or that is missing, reads "- NA -".
void PaintAxes(ChartWriter& writer, const PreControlLayout& layout, const ChartEngineState& engine);

// A vertical line before the first reading after the setting, in `slot`.
void PaintSettingEnd(ChartCanvas& canvas, const PreControlLayout& layout, Sides sides, int slot);

// Under the chart form's points.
void PaintBaseLine(ChartCanvas& canvas, const PreControlLayout& layout);

}  // namespace spc
