// A chart page drawn as a picture of a given size, or on a printer's sheet.
#pragma once

#include <QImage>
#include <QSize>

#include <functional>

class QPrinter;

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"

namespace spc {

// The engine's zoom for a picture of `size`: the page is laid out for 800 pixels across.
double PageZoom(QSize size);

// Draws on a white picture of `size`, at its zoom; the engine's zoom is back as it was afterwards.
// A size without pixels, or of more than 64 Mi (67108864) pixels, gives an empty picture and draws
// nothing.
QImage PageImage(ChartEngineState& state, QSize size,
                 const std::function<void(ChartCanvas&)>& draw);

// Draws on the printer's sheet turned to lie across, as the pages are laid out, whatever way the
// printer was set.
void PrintPage(QPrinter& printer, const std::function<void(ChartCanvas&)>& draw);

}  // namespace spc
