// A panel drawn as a picture at several screen sizes, its texts checked as the painter sets them.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>

#include "platform/canvas/chart_canvas.h"

namespace spc {

// Draws on a recording canvas and on an image of each size, expects every text inside the image
// and apart from the others, and saves the image as NAME_WxH.png in the folder that
// CONTROLCHART_PICTURES names, when it names one.
void ExpectPanelReadable(const std::function<void(ChartCanvas&)>& draw,
                         std::initializer_list<QSize> sizes, const QString& name);

}  // namespace spc
