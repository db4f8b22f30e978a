#include "control/page_image.h"

#include <QPrinter>

#include "platform/canvas/painter_canvas.h"

namespace spc {
namespace {

constexpr double kPageWidth = 800;
// A page of more pixels than this is not drawn: at four bytes a pixel its picture alone would take
// more than 256 MiB.
constexpr qint64 kLargestArea = qint64{64} * 1024 * 1024;

bool Drawable(QSize size) {
  return !size.isEmpty() && qint64{size.width()} * size.height() <= kLargestArea;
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
