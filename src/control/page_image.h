// A chart page drawn as a picture of a given size.
#pragma once

#include <QImage>
#include <QSize>

#include <functional>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"

namespace spc {

// Draws on a white picture of `size`. The page is laid out for 800 pixels across, so a wider
// picture is drawn larger; the engine's zoom is back as it was afterwards.
QImage PageImage(ChartEngineState& state, QSize size,
                 const std::function<void(ChartCanvas&)>& draw);

}  // namespace spc
