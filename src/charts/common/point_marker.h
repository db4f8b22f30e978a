// The marker of a plotted point, and the tick through it that tells of a remark.
#pragma once

#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

#include "platform/canvas/chart_canvas.h"
#include "engine/hover_table.h"
#include "charts/common/band_clamp.h"
#include "charts/common/chart_writer.h"
#include "charts/common/marker_kind.h"

namespace spc {

inline constexpr double kMarkerRadius = 50;

// Filled in the canvas's fill style; leaves the fill colour as it was.
void PaintMarker(ChartCanvas& canvas, QPointF centre, MarkerKind kind);

// The true value of a point drawn at the chart's edge, written downwards just left of its marker,
// clear of it, or right of it where the left would leave the chart at `left`: a value above the
// chart runs down into it from the point's height, one below ends there. A value that would touch
// the one written before it, at `previous`, is left out. It goes right also where the left would
// hide the marker of another point at one of `centres`, and is left out where the right would
// too. Gives where the last value written stands; leaves the writer's font the value's.
QRectF WriteValueBeside(ChartWriter& writer, QPointF centre, Side side, const QString& value,
                        double left, const QRectF& previous, std::span<const QPointF> centres);

// Whether a text at `box` would hide a marker at one of `centres`.
bool CoversMarker(const QRectF& box, std::span<const QPointF> centres);
// The centres of the markers that `points` records; none without a slot.
std::vector<QPointF> MarkerCentres(const HoverSlot* points);

// A black line for a remark or a corrective action, a heavier red one over it for a machine event.
void RemarkCALine(ChartCanvas& canvas, QPointF from, QPointF to, bool remark, bool machine_event);

// Half the length of a remark tick: shorter when several charts share the canvas, and on the
// second tab, where they are shown small.
double TickHalfLength(int current_tab, int chart_count);

}  // namespace spc
