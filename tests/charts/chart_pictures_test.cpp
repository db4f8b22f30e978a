// Each chart as a picture, at the sizes of a full and a small chart window, with a short and a
// long page of points: every caption must stand inside the canvas.
#include <QImage>

#include "platform/canvas/painter_canvas.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "charts/common/sample_query.h"
#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "chart_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/text_layout.h"

namespace spc {
namespace {

// One picture to draw. Width and height are in pixels, and a row that leaves out the last fields
// gets the second tab, no sigma lines and the engine's own limits.
struct Picture {
  int width;
  int height;
  int points;
  const char* form;
  const char* chart;
  int tab = 2;
  bool sigma_lines = false;
  bool outliers = false;  // Limits that some points break.
};

class ChartPicturesTest : public DatabaseTest, public testing::WithParamInterface<Picture> {};

void DrawPair(ChartEngineState& engine, ChartCanvas& canvas, ChartRecords& records,
              const char* form) {
  DrawXBarChartForOnOffLine(engine, canvas, records, form);
  DrawBarRSMRChartForOnOffLine(engine, canvas, records, form);
}

TEST_P(ChartPicturesTest, EveryCaptionLiesInsideTheCanvas) {
  const Picture& picture = GetParam();
  JobFixture job;
  // Three samples more than the window has points; the first three are dropped from `records`
  // below. With 14 points, 17 are stored and 14 handed over.
  AddSamples(job, picture.points + 3);
  const bool online = QString(picture.form) == u"frmMeasurement";
  ChartEngineState engine =
      online ? OnlineEngine(job, picture.chart) : ChartFormEngine(job, picture.chart);
  engine.window.NoofChartPoints = picture.points;
  // Replaces the tab that either engine came with, so a chart form row without a tab is drawn on
  // tab 2, not on the form's usual 1.
  engine.layout.CurrentTab = picture.tab;
  // A global setting, so it is written for every picture, also when false, and does not depend on
  // the picture before.
  Globals().OstrelMarn = picture.sigma_lines;
  // The stored means swing between 8 and 12 and the ranges between 1 and 5, so these limits are
  // broken on both sides: the fourth mean is about 11.73, the seventh about 8.26, and the eighth
  // range is nearly 5.
  if (picture.outliers) {
    engine.limits.UCLXBar = 11.5;
    engine.limits.LCLXBar = 8.5;
    engine.limits.UCLs = GeneralText(4.0);
  }
  // The rows come from the X-bar and range query for every picture; only the engine carries the
  // picture's own chart code.
  ChartRecords records = ReadChartSamples(job.key(), ChartCode::kXBarR, std::nullopt);
  records.erase(records.begin(), records.begin() + 3);

  // Fifteen twips to the pixel: 1280 by 600 pixels become 19200 by 9000 twips.
  RecordingCanvas recording(picture.width * 15.0, picture.height * 15.0);
  // Drawing changes the engine and the records, so the recorded run works on copies and the
  // painted run starts from the same input.
  ChartEngineState recorded = engine;
  ChartRecords recorded_records = records;
  DrawPair(recorded, recording, recorded_records, picture.form);
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  ExpectTextsApart(recording.Of<TextCall>(), image);

  {
    PainterCanvas canvas(image);
    // A new QImage holds undefined pixels until it is filled.
    canvas.Clear();
    DrawPair(engine, canvas, records, picture.form);
  }
  // Pictures are kept only when the variable names a folder. The first row becomes
  // frmMeasurement_XBARR_1280x600_14_1_outliers.png. The sigma lines do not show in the name, so
  // rows must differ in something else to keep a file each.
  if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
    image.save(QString("%1/%2_%3_%4x%5_%6_%7%8.png")
                   .arg(folder, picture.form, picture.chart)
                   .arg(picture.width)
                   .arg(picture.height)
                   .arg(picture.points)
                   .arg(picture.tab)
                   .arg(picture.outliers ? "_outliers" : ""));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChartPicturesTest,
                         testing::Values(Picture{1280, 600, 14, "frmMeasurement", "XBARR", 1, false,
                                                 true},
                                         Picture{1280, 600, 50, "frmMeasurement", "XBARR"},
                                         Picture{700, 400, 14, "frmMeasurement", "XBARR", 2, true},
                                         Picture{700, 400, 50, "frmMeasurement", "XBARR"},
                                         Picture{1280, 600, 14, "frmMeasurement", "MEDN", 1},
                                         Picture{700, 400, 50, "frmMeasurement", "XBARS", 1},
                                         Picture{700, 400, 50, "frmMeasurement", "XMR", 1},
                                         Picture{1280, 600, 14, "frmChart", "XBARR", 1},
                                         Picture{1280, 600, 50, "frmChart", "XBARR"},
                                         Picture{700, 400, 14, "frmChart", "XBARR"},
                                         Picture{700, 400, 50, "frmChart", "XBARS", 1},
                                         Picture{1200, 800, 14, "frmChart", "COMB", 1}));

}  // namespace
}  // namespace spc
