// The layout of the screen canvas that the drawing tests stand for.
#pragma once

#include "engine/chart_engine_state.h"

namespace spc {

// 15 twips to the pixel, as the forms set it, at `zoom`.
inline void SetScreenLayout(ChartLayout& layout, double zoom = 1) {
  layout.PixelRatioX = "15";
  layout.PixelRatioY = "15";
  layout.CanvasZoom = zoom;
}

}  // namespace spc
