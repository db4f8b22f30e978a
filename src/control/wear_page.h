// The wear page of an instrument: its calibration steps fitted again for the station, then the
// header, the trend of the last step and the list of the station's wear charts.
#pragma once

#include <QString>

#include "controlchart/cls_general_web.h"
#include "platform/canvas/chart_canvas.h"

namespace spc {

// On the printer when `printing`.
void DrawWearPage(clsGeneralWeb& engine, const QString& instrument, const QString& description,
                  ChartCanvas& canvas, bool printing);

}  // namespace spc
