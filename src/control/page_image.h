// A chart page drawn as a picture of a given size.
#pragma once

#include <QImage>
#include <QSize>

#include <functional>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"

namespace spc {

// The engine's zoom for a picture of `size`: the page is laid out for 800 pixels across.
double PageZoom(QSize size);

// Draws on a white picture of `size`, at its zoom; the engine's zoom is back as it was afterwards.
QImage PageImage(ChartEngineState& state, QSize size,
                 const std::function<void(ChartCanvas&)>& draw);

}  // namespace spc
