#include "charts/common/text_cells.h"

#include <QFontMetricsF>

#include "platform/canvas/chart_face.h"
#include "platform/rounding.h"

namespace spc {

QString LabelledValue(const QString& label, const QString& value, bool joined) {
  return joined ? label + value : label + " : " + value;
}

void WriteTextCells(ChartCanvas& canvas, std::span<const TextCell> cells, const PanelFonts& fonts,
                    const TextRequest& request) {
  for (const TextCell& cell : cells) {
    const QPointF at(cell.pixel.x() * canvas.TwipsPerPixelX(),
                     cell.pixel.y() * canvas.TwipsPerPixelY());
    WriteChartText(canvas, at, cell.text, TextStyle::kChart, cell.title ? fonts.title : fonts.text,
                   request);
  }
}

double LinePixels(const ChartCanvas& canvas, const FontVariables& font,
                  const TextRequest& request) {
  const CanvasFont chosen = ChartFont(TextStyle::kChart, font, QString(), request, canvas);
  return QFontMetricsF(ChartFace(chosen, canvas.TwipsPerPixelY())).height();
}

int ToPixels(double canvas_units, double twips_per_pixel) {
  return RoundToWhole(canvas_units / twips_per_pixel);
}

}  // namespace spc
