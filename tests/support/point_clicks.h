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

// The middle of the box of the point of sample `sample_no` on a chart of samples. Throws when none
// is drawn.
QPoint SamplePoint(const OcxControlChart& chart, int sample_no);

// The middle of the box of the last reading of sample `sample_no` on a chart of readings, whose
// points are the shown parameter's readings in order. Throws when none is drawn.
QPoint LastReadingPoint(const OcxControlChart& chart, int sample_no);

// Opens the point's menu at `at` and clicks the entry named `entry`, which must be offered.
void ChoosePointMenuEntry(OcxControlChart& chart, QPoint at, const char* entry);

}  // namespace spc
