#include "control/page_image.h"

#include <QPrinter>

#include "platform/canvas/painter_canvas.h"

namespace spc {
namespace {

constexpr double kPageWidth = 800;
// A page larger than this on either side is not drawn: its picture alone would take gigabytes.
constexpr int kLargestSide = 16384;

bool Drawable(QSize size) {
  return !size.isEmpty() && size.width() <= kLargestSide && size.height() <= kLargestSide;
}

}  // namespace

double PageZoom(QSize size) { return size.width() / kPageWidth; }

QImage PageImage(ChartEngineState& state, QSize size,
                 const std::function<void(ChartCanvas&)>& draw) {
  if (!Drawable(size)) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};  // No memory for it.
  image.fill(Qt::white);
  PainterCanvas canvas(image);
  double& zoom = state.layout.CanvasZoom;
  const double kept = zoom;
  zoom = PageZoom(size);
  draw(canvas);
  zoom = kept;
  canvas.Finish();
  return image;
}

void PrintPage(QPrinter& printer, const std::function<void(ChartCanvas&)>& draw) {
  printer.setPageOrientation(QPageLayout::Landscape);
  PainterCanvas canvas(printer);
  draw(canvas);
  canvas.Finish();
}

}  // namespace spc
