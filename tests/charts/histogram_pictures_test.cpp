// The histogram as a picture, two-sided and one-sided, on both forms: every text lies inside the
// canvas and no two captions cover each other.
#include <QFontMetricsF>
#include <QImage>
#include <QTransform>

#include "platform/canvas/chart_face.h"
#include "platform/canvas/painter_canvas.h"
#include "charts/histogram/draw_histogram.h"
#include "histogram_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

struct Picture {
  int width;
  int height;
  const char* form;
  const char* sides;
  const char* chart;
};

class HistogramPicturesTest : public SandboxTest, public testing::WithParamInterface<Picture> {};

// Where a text covers the canvas, in twips, as the painter canvas lays it out.
QRectF TextRect(const TextCall& text, double twips_per_pixel) {
  const QFontMetricsF metrics(ChartFace(text.font, twips_per_pixel));
  const double advance = metrics.horizontalAdvance(text.text);
  double dx = 0;
  if (text.font.horizontal == HorizontalAlign::kRight) dx = -advance;
  if (text.font.horizontal == HorizontalAlign::kCentre) dx = -advance / 2;
  const QRectF local(dx, 0, advance, metrics.ascent() + metrics.descent());
  QTransform turn;
  turn.rotate(-text.font.escapement / 10.0);
  const QRectF pixels = turn.mapRect(local);
  return {text.at.x() + pixels.x() * twips_per_pixel, text.at.y() + pixels.y() * twips_per_pixel,
          pixels.width() * twips_per_pixel, pixels.height() * twips_per_pixel};
}

TEST_P(HistogramPicturesTest, CaptionsAreInsideAndApart) {
  const Picture& picture = GetParam();
  ChartEngineState engine = WorkedHistogram(picture.sides, picture.chart);
  constexpr double kTwipsPerPixel = 15;
  RecordingCanvas recording(picture.width * kTwipsPerPixel, picture.height * kTwipsPerPixel);
  ChartEngineState recorded = engine;
  DrawHistogramForOnOffLine(recorded, recording, picture.form);
  const std::vector<TextCall> texts = recording.Of<TextCall>();
  ASSERT_FALSE(texts.empty());
  const QRectF canvas(0, 0, recording.Width(), recording.Height());
  std::vector<QRectF> rects;
  for (const TextCall& text : texts) {
    rects.push_back(TextRect(text, kTwipsPerPixel));
    EXPECT_TRUE(canvas.contains(rects.back())) << text.text.toStdString();
  }
  // The mean's symbol, a bar over an X, the nominal's "CL" and the count 10 of the class that
  // holds both stand for one value here, and the captions stand just above that class.
  const auto centre = [](const TextCall& text) {
    return text.text == u"_" || text.text == u"X" || text.text == u"CL" || text.text == u"10";
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (centre(texts[i]) && centre(texts[j])) continue;
      EXPECT_FALSE(rects[i].intersects(rects[j]))
          << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
    }
  }

  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  {
    PainterCanvas painter(image);
    painter.Clear();
    DrawHistogramForOnOffLine(engine, painter, picture.form);
  }
  if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
    image.save(QString("%1/histogram_%2_%3_%4_%5x%6.png")
                   .arg(folder, picture.form, picture.chart, picture.sides)
                   .arg(picture.width)
                   .arg(picture.height));
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, HistogramPicturesTest,
                         testing::Values(Picture{900, 500, "frmMeasurement", "B", "HIST"},
                                         Picture{900, 500, "frmMeasurement", "U", "HIST"},
                                         Picture{900, 500, "frmMeasurement", "L", "HIST"},
                                         Picture{600, 400, "frmMeasurement", "B", "HIST"},
                                         Picture{1100, 800, "frmChart", "B", "HIST"},
                                         Picture{1100, 800, "frmChart", "U", "HIST"},
                                         Picture{1100, 800, "frmChart", "L", "HIST"},
                                         Picture{1100, 800, "frmChart", "B", "COMB"}));

}  // namespace
}  // namespace spc
