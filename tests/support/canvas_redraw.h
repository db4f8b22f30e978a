// A chart canvas of a shown control, drawn again as after a resize.
#pragma once

#include <QImage>
#include <QWidget>

namespace spc {

// What the canvas shows now, and what it shows once its owner has drawn it again at the same size.
struct TwoDrawings {
  QImage shown;
  QImage redrawn;
};
TwoDrawings DrawnAgain(QWidget& canvas);

}  // namespace spc
