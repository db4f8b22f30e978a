/*
 * Runs the same drawing twice for each size, once to record its text calls and once to paint real
 * pixels, then checks the recorded texts against the painted image.
 */
#include "support/panel_pictures.h"

#include <QImage>

#include "platform/canvas/painter_canvas.h"
#include "support/recording_canvas.h"
#include "support/text_layout.h"

namespace spc {

void ExpectPanelReadable(const std::function<void(ChartCanvas&)>& draw,
                         std::initializer_list<QSize> sizes, const QString& name) {
  // A twip is 1/1440 inch, which makes 15 to a pixel at 96 dpi; 100 pixels are 1500 twips.
  constexpr int kTwipsPerPixel = 15;
  for (const QSize& size : sizes) {
    QImage image(size, QImage::Format_RGB32);
    RecordingCanvas recording(size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
    draw(recording);
    {
      // The block ends the painter before the image is checked and saved.
      PainterCanvas painter(image);
      painter.Clear();
      draw(painter);
    }
    ExpectTextsApart(recording.Of<TextCall>(), image);
    if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
      image.save(QString("%1/%2_%3x%4.png").arg(folder, name).arg(size.width()).arg(size.height()));
    }
  }
}

}  // namespace spc
