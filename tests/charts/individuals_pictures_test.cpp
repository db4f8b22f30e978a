// The individuals chart as a picture on both forms, two-sided and one-sided: with well-separated
// limits every text lies inside the canvas and none covers another.
#include <QImage>

#include <cmath>

#include "platform/canvas/painter_canvas.h"
#include "charts/individuals/draw_individuals_chart.h"
#include "individuals_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/text_layout.h"

namespace spc {
namespace {

// Turns a picture's pixel size into the units the recording canvas is built with: 1280 x 600
// pixels become 19200 x 9000.
constexpr double kTwipsPerPixel = 15;

// One case: the image size in pixels, the form and chart to draw, and the side whose limits are
// shown. The texts are plain C strings, so each comparison wraps them in a QString first;
// comparing the pointers would not compare the text.
struct Picture {
  int width;
  int height;
  const char* form;
  const char* chart;
  const char* one_side;  // "B", "U" or "L".
};

class IndividualsPicturesTest : public DatabaseTest, public testing::WithParamInterface<Picture> {};

TEST_P(IndividualsPicturesTest, TextsLieInsideTheCanvasAndApart) {
  const Picture& picture = GetParam();
  const bool chart_form = QString(picture.form) == u"frmChart";
  // Only the chart form takes the chart name into its engine. The measurement form's engine is set
  // to XCHT whatever the case names, which is why the CPK case below goes with frmChart.
  ChartEngineState engine = chart_form ? ChartFormIndividuals(picture.chart) : OnlineIndividuals();
  engine.limits.OneSideIndForChart = picture.one_side;
  engine.limits.NoOfReadings = 20;
  engine.job.HeaderXBar = "11.02";
  engine.LCLxValue = 8;
  engine.UCLxValue = 14;
  engine.limits.StdDev = 1.2;
  engine.limits.AbsNominalVal = 11;
  std::vector<std::optional<double>> values;
  // The sine keeps these values between 8.5 and 13.5, inside the control limits 8 and 14, so only
  // the value set next lies beyond one.
  for (int i = 0; i < 20; ++i) values.emplace_back(11 + 2.5 * std::sin(i * 0.8));
  values[6] = 17.25;  // Beyond the upper limit, to show its value.
  IndividualRecords records = Readings(values);
  for (IndividualRecord& record : records) {
    record.BatchNo = QString::number(record.ReadingNo);
    // Readings are numbered 1 to 20, so this runs from 1.12 to 1.5.
    record.CpkValue = 1.1 + 0.02 * record.ReadingNo;
  }
  // Cpk values need limits on their own scale: 1.12 to 1.5 falls between 0.8 and 1.8, but would
  // lie far below the scene's lower limits of 6 and 8.
  if (QString(picture.chart) == u"CPK") {
    engine.limits.USLChart = 2;
    engine.limits.LSLChart = 0.5;
    engine.limits.UCLChart = 1.8;
    engine.limits.LCLChart = 0.8;
  }

  const double width = picture.width * kTwipsPerPixel;
  const double height = picture.height * kTwipsPerPixel;
  RecordingCanvas recording(width, height);
  // The recorded drawing works on its own copy, so the painted one starts from the same state
  // whatever the first leaves behind in its engine.
  ChartEngineState recorded = engine;
  DrawXChartForOnOffLine(recorded, recording, records, picture.form);
  const std::vector<TextCall> texts = recording.Of<TextCall>();
  // With no texts recorded there would be nothing to compare and the test would prove nothing, so
  // it stops here.
  ASSERT_FALSE(texts.empty());
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  ExpectTextsApart(texts, image);
  {
    PainterCanvas painter(image);
    // A QImage made from a size alone has uninitialised pixels, so the canvas is cleared before
    // anything is drawn. The enclosing block ends the canvas's life before the image is saved.
    painter.Clear();
    DrawXChartForOnOffLine(engine, painter, records, picture.form);
  }
  // The drawing above runs in any case; the file is written only when the variable names a folder,
  // for example as individuals_frmChart_CPK_B_1000x1300.png.
  if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
    image.save(QString("%1/individuals_%2_%3_%4_%5x%6.png")
                   .arg(folder, picture.form, picture.chart, picture.one_side)
                   .arg(picture.width)
                   .arg(picture.height));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, IndividualsPicturesTest,
                         testing::Values(Picture{1280, 600, "frmMeasurement", "XCHT", "B"},
                                         Picture{1280, 600, "frmMeasurement", "XCHT", "U"},
                                         Picture{1280, 600, "frmMeasurement", "XCHT", "L"},
                                         Picture{700, 400, "frmMeasurement", "XCHT", "B"},
                                         Picture{1000, 1300, "frmChart", "XCHT", "B"},
                                         Picture{1000, 1300, "frmChart", "XCHT", "U"},
                                         Picture{1000, 1300, "frmChart", "XCHT", "L"},
                                         Picture{1280, 900, "frmChart", "XCHT", "B"},
                                         Picture{1000, 1300, "frmChart", "CPK", "B"}));

}  // namespace
}  // namespace spc
