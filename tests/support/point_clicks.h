// Clicks on the points of a shown control's chart and on the entries of their menu.
#pragma once

#include <QPoint>
#include <QString>

#include "controlchart/ocx_control_chart.h"

namespace spc {

// Where a left click on the chart shows a readout that starts with `caption`, searched row by row
// from the top, in steps smaller than a point's box. Throws when no point shows it.
QPoint FindPoint(OcxControlChart& chart, const QString& caption);

// The middle of the box of the chart's point at `position` of the records it was drawn from.
QPoint PointOnCanvas(const OcxControlChart& chart, std::size_t position);

// Opens the point's menu at `at` and clicks the entry named `entry`, which must be offered.
void ChoosePointMenuEntry(OcxControlChart& chart, QPoint at, const char* entry);

}  // namespace spc
