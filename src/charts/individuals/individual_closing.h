// What the individuals chart draws after its points: the mean it leaves in the engine, the frame
// lines, and on the chart form the limit values, the axis and, for individual values, a line or
// two of statistics under the chart.
#pragma once

#include "statistics/tolerance.h"
#include "engine/chart_engine_state.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_window.h"
#include "charts/individuals/individual_records.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {

// Sets the engine's Mean and LabelReading, the latter from the last record whether it was plotted
// or not.
void CloseIndividualChart(ChartWriter& writer, const IndividualsLayout& layout,
                          ChartEngineState& engine, const IndividualRecords& records,
                          const PointWindow& window, Sides sides);

}  // namespace spc
