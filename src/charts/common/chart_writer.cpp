#include "charts/common/chart_writer.h"

namespace spc {

void ChartWriter::Font(double height_factor, double width_factor, double escapement, double weight,
                       int alignment) {
  auxiliary_.font = {.height_factor = height_factor,
                     .width_factor = width_factor,
                     .escapement = escapement,
                     .orientation = escapement,
                     .weight = weight,
                     .alignment = alignment};
}

void ChartWriter::Write(QPointF at, const QString& text, int size_mode, double zoom_factor) {
  WriteChartText(canvas_, at, text, TextStyle::kChart, auxiliary_.font,
                 {.zoom = layout_.CanvasZoom * zoom_factor,
                  .printing = layout_.Chkprint,
                  .size_mode = size_mode,
                  .combine_print = auxiliary_.CombinePrint});
}

}  // namespace spc
