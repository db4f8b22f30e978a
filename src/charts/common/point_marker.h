// The marker of a plotted point, and the tick through it that tells of a remark.
#pragma once

#include <QPointF>

#include "platform/canvas/chart_canvas.h"
#include "charts/common/marker_kind.h"

namespace spc {

inline constexpr double kMarkerRadius = 50;

// Filled in the canvas's fill style; leaves the fill colour as it was.
void PaintMarker(ChartCanvas& canvas, QPointF centre, MarkerKind kind);

// A black line for a remark or a corrective action, a heavier red one over it for a machine event.
void RemarkCALine(ChartCanvas& canvas, QPointF from, QPointF to, bool remark, bool machine_event);

// Half the length of a remark tick: shorter when several charts share the canvas, and on the
// second tab, where they are shown small.
double TickHalfLength(int current_tab, int chart_count);

}  // namespace spc
