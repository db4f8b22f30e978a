// The points of a pre-control chart: the setting readings from the left, then the run window,
// each a black dot joined to the one before, with its hover record and, on the chart form, its
// time and value under the chart. Run points carry their remarks.
#pragma once

#include <optional>

#include "engine/chart_engine_state.h"
#include "charts/common/chart_records.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_remarks.h"
#include "charts/precontrol/pre_control_layout.h"
#include "charts/precontrol/pre_control_window.h"

namespace spc {

struct PreControlPoints {
  const ChartRecords& records;
  const PreControlWindow& window;
  HoverSlot& hover;
  // Of the run window's points, keyed by SampleNo1; none on a form without a layout.
  const PointRemarks* remarks = nullptr;
};

// Counts the setting readings while the setting is open, and afterwards the newest two readings
// of the run window. Gives the last reading drawn; a record without a reading is left out.
std::optional<double> PaintPreControlPoints(ChartWriter& writer, const PreControlLayout& layout,
                                            ChartEngineState& engine,
                                            const PreControlPoints& points);

// The hover text of a point: its reading, date and time on three lines.
QString PreControlHoverLabel(ChartForm form, double reading, QDate date, QTime time);

}  // namespace spc
