// The face of every chart text. Chart fonts are asked for in sizes meant for a fixed system face
// that never grows smaller than it can be read; this face would, so it keeps a floor.
#pragma once

#include <QFont>

#include "platform/canvas/chart_canvas.h"

namespace spc {

// The smallest text that a chart shows, on screen and on paper.
constexpr double kSmallestLegiblePoints = 8;
// What a height of 0 asks for.
constexpr double kDefaultPoints = 9;

// The font for a request on a surface of `twips_per_pixel`; its pixel size is in that surface's
// pixels. A width that does not fit the face's proportions narrows or widens it a little.
QFont ChartFace(const CanvasFont& request, double twips_per_pixel);

}  // namespace spc
