// The points of the individuals chart's window: the labels under them on the chart form, the
// black path between them, the markers with their remark ticks and out-of-specification notes,
// and their hover records.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_window.h"
#include "charts/individuals/individual_records.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {

// `layout.frame` holds the window's slots; `hover` is the chart slot's table, made anew with an
// entry per record, or nothing when the slot is not drawable. Reads the remarks and the first
// point's kept readings once each.
void PaintIndividualPoints(ChartWriter& writer, const IndividualsLayout& layout,
                           ChartEngineState& engine, const IndividualRecords& records,
                           const PointWindow& window, HoverSlot* hover);

}  // namespace spc
