// Which plotted point a click on a chart hits.
#pragma once

#include <QString>

#include "controlchart/chart_engine_state.h"
#include "engine/hover_table.h"

namespace spc {

// The value at the head of a point's label: the first line, or for the individuals and
// pre-control charts, whose first line is a caption, what follows its colon; without the degrees,
// minutes and seconds that follow an angle. Throws when the label holds no such number.
double ReadingOfLabel(const QString& label, const QString& current_chart);

// Records the point of `slot` under (x, y) in `clicked`: its sample number and reading, 0 for a
// miss, and its group and index when the click comes from one of the chart forms. A click on a
// histogram changes nothing. Throws for a slot outside 0..5, or a label without a number, before
// it changes anything.
void RecordClick(const HoverTable& upper, const QString& current_chart, int slot, double x,
                 double y, const QString& chart_code, const QString& form_name,
                 ClickedPoint& clicked);

}  // namespace spc
