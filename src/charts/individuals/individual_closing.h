// What the individuals chart draws after its points: the mean it leaves in the engine, the frame
// lines, and on the chart form the limit values, the axis and, for individual values, a line or
// two of statistics under the chart.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_window.h"
#include "charts/individuals/individual_records.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {

// Online, the mean of the readings while the last sample is open, otherwise of the sample means
// that count, read in one statement; on the chart form the chart table's mean. Rounded to the
// chart's precision; 0 when there is nothing to average.
double IndividualsMean(const ChartEngineState& engine, const IndividualRecords& records,
                       bool online);

// Sets the engine's Mean and LabelReading, the latter from the last record whether it was plotted
// or not.
void CloseIndividualChart(ChartWriter& writer, const IndividualsLayout& layout,
                          ChartEngineState& engine, const IndividualRecords& records,
                          const PointWindow& window, bool upper_only);

}  // namespace spc
