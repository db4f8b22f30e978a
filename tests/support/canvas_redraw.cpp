/*
 * Grabs the canvas before and after a resize event of unchanged size, which sendEvent delivers
 * before it returns.
 */
#include "support/canvas_redraw.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace spc {

TwoDrawings DrawnAgain(QWidget& canvas) {
  TwoDrawings drawings{.shown = canvas.grab().toImage()};
  QResizeEvent resized(canvas.size(), canvas.size());
  QCoreApplication::sendEvent(&canvas, &resized);
  drawings.redrawn = canvas.grab().toImage();
  return drawings;
}

}  // namespace spc
