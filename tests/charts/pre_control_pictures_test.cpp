// The pre-control chart as a picture, two-sided and one-sided on both forms: every text stands
// inside the canvas and none runs into another.
#include <QFontMetricsF>
#include <QImage>

#include "platform/canvas/chart_face.h"
#include "platform/canvas/painter_canvas.h"
#include "charts/precontrol/draw_pre_control_chart.h"
#include "pre_control_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Width and height are in pixels. The setting is the number of readings it takes, 0 for a run
// without one.
struct Picture {
  const char* sides;
  const char* form;
  int width;
  int height;
  int setting;
  int readings = 30;
};

class PreControlPicturesTest : public DatabaseTest, public testing::WithParamInterface<Picture> {};

// Where a text's glyphs lie, in twips, as the painter canvas lays them out.
QRectF Extent(const TextCall& text, double twips_per_pixel) {
  const QFontMetricsF metrics(ChartFace(text.font, twips_per_pixel));
  const double length = metrics.horizontalAdvance(text.text) * twips_per_pixel;
  const double height = metrics.height() * twips_per_pixel;
  const double start = text.font.horizontal == HorizontalAlign::kRight ? -length : 0;
  // Turned text runs down the page: its length becomes the height of the box, and its line height
  // reaches to the left of the anchor.
  if (text.font.escapement == 2700)
    return {text.at.x() - height, text.at.y() + start, height, length};
  return {text.at.x() + start, text.at.y(), length, height};
}

TEST_P(PreControlPicturesTest, EveryTextIsInsideTheCanvasAndClearOfTheOthers) {
  const Picture& picture = GetParam();
  ChartEngineState engine = PreControlEngine(picture.sides, 9.5, 10.5);
  engine.modes.PreCntrlChartApprvCnt = picture.setting;
  std::vector<std::optional<double>> readings;
  // The sine swings from about 9.4 to 10.6, past both limits of 9.5 and 10.5, so points beyond the
  // tolerance are part of each picture.
  for (int i = 0; i < picture.readings; ++i) readings.push_back(10 + 0.6 * std::sin(i * 0.8));
  const ChartRecords records = PreControlReadings(readings);

  // At 15 twips to a pixel, 1000 x 600 becomes 15000 x 9000. Extent has to be given the same 15.
  RecordingCanvas recording(picture.width * 15.0, picture.height * 15.0);
  // Drawing writes counts, scale and hover texts into the engine, so the recording works on a copy
  // and the painted picture starts from the untouched state.
  ChartEngineState recorded = engine;
  DrawPreControlForOnOffLine(recorded, recording, records, picture.form);
  const std::vector<TextCall> texts = recording.Of<TextCall>();
  ASSERT_FALSE(texts.empty());
  const QRectF inside(0, 0, recording.Width(), recording.Height());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF extent = Extent(texts[i], 15);
    EXPECT_TRUE(inside.contains(extent)) << texts[i].text.toStdString();
    // Starting at i + 1 checks each pair once and keeps a text from being compared with itself.
    // Extents that share just an edge do not intersect.
    for (std::size_t k = i + 1; k < texts.size(); ++k) {
      EXPECT_FALSE(extent.intersects(Extent(texts[k], 15)))
          << texts[i].text.toStdString() << " and " << texts[k].text.toStdString();
    }
  }

  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  {
    PainterCanvas canvas(image);
    canvas.Clear();
    DrawPreControlForOnOffLine(engine, canvas, records, picture.form);
  }
  // The picture is painted in every run but written only when the variable names a folder, which
  // has to exist, as QImage does not create it.
  if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
    image.save(QString("%1/precontrol_%2_%3_%4x%5_%6.png")
                   .arg(folder, picture.form, picture.sides)
                   .arg(picture.width)
                   .arg(picture.height)
                   .arg(picture.readings));
  }
}

// The last case puts 120 readings on the chart form, where the scene's "A" filter shows them all,
// so its labels are the most crowded.
INSTANTIATE_TEST_SUITE_P(Charts, PreControlPicturesTest,
                         testing::Values(Picture{"B", "frmMeasurement", 1000, 600, 5},
                                         Picture{"U", "frmMeasurement", 1000, 600, 5},
                                         Picture{"L", "frmMeasurement", 1000, 600, 0},
                                         Picture{"B", "frmMeasurement", 600, 400, 5},
                                         Picture{"B", "frmChart", 1000, 800, 5},
                                         Picture{"U", "frmChart", 1000, 800, 0},
                                         Picture{"L", "frmChart", 1000, 800, 5},
                                         Picture{"B", "frmChart", 1000, 800, 5, 120}));

}  // namespace
}  // namespace spc
