#include "control/page_image.h"

#include <QPrinter>

#include "platform/canvas/painter_canvas.h"

namespace spc {
namespace {

constexpr double kPageWidth = 800;

}  // namespace

double PageZoom(QSize size) { return size.width() / kPageWidth; }

QImage PageImage(ChartEngineState& state, QSize size,
                 const std::function<void(ChartCanvas&)>& draw) {
  QImage image(size, QImage::Format_RGB32);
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
