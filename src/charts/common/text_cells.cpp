/*
 * Writes a panel's cells and supplies the measures for laying them out: the engine's pixel ratio
 * as a number and the height of a text line.
 */
#include "charts/common/text_cells.h"

#include <QFontMetricsF>

#include "platform/canvas/chart_face.h"
#include "platform/error.h"
#include "platform/number_text.h"

namespace spc {

QString LabelledValue(const QString& label, const QString& value, bool joined) {
  return joined ? label + value : label + " : " + value;
}

void WriteTextCells(ChartCanvas& canvas, std::span<const TextCell> cells, const PanelFonts& fonts,
                    const TextRequest& request) {
  for (const TextCell& cell : cells) {
    // Cells are placed in pixels but text is written in twips, and each axis has its own ratio.
    const QPointF at(cell.pixel.x() * canvas.TwipsPerPixelX(),
                     cell.pixel.y() * canvas.TwipsPerPixelY());
    WriteChartText(canvas, at, cell.text, TextStyle::kChart, cell.title ? fonts.title : fonts.text,
                   request);
  }
}

double PixelRatioOf(const QString& text) {
  const std::optional<double> ratio = ParseNumber(text);
  if (!ratio) throw Error(ErrorNumber::kTypeMismatch);
  // Refused here because a ratio of 0 would otherwise reach the caller as a divisor.
  if (*ratio == 0) throw Error(ErrorNumber::kDivisionByZero);
  return *ratio;
}

double LinePixels(const ChartCanvas& canvas, const FontVariables& font,
                  const TextRequest& request) {
  const CanvasFont chosen = ChartFont(TextStyle::kChart, font, QString(), request, canvas);
  // Measured on the face made for this canvas's vertical ratio, so the result holds for this
  // canvas only.
  return QFontMetricsF(ChartFace(chosen, canvas.TwipsPerPixelY())).height();
}

}  // namespace spc
