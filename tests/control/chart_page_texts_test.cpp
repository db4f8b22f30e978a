// Every page of the chart form, as a picture at two sizes and as printed: each text lies inside
// the page, none on top of another and none on the marker of a point.
#include <QPrinter>
#include <QRegularExpression>

#include <cmath>
#include <tuple>

#include "controlchart/cls_general_web.h"
#include "platform/canvas/painter_canvas.h"
#include "shared/query.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/chart_form_page.h"
#include "control/page_image.h"
#include "control/state_in_hand.h"
#include "control/wear_page.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/text_layout.h"

namespace spc {
namespace {

struct Surface {
  const char* name;
  QSize size;  // Of a picture; empty for the printed page.
};

constexpr Surface kPrinted{"printed", {}};

struct PageCase {
  const char* chart_code;
  Surface surface;
};

void PrintTo(const PageCase& page, std::ostream* out) {
  *out << page.chart_code << ' ' << page.surface.name;
}

class ChartPageTextsTest : public DatabaseTest, public testing::WithParamInterface<PageCase> {
 protected:
  ChartPageTextsTest() {
    job.Parameter({{"PrecisionInd", 3},
                   {"LSLValue", 24.95},
                   {"USLValue", 25.05},
                   {"NominalValue", 25},
                   {"UCLXBar", 25.012},
                   {"LCLXBar", 24.988},
                   {"UCLr", 0.02},
                   {"LCLr", 0},
                   {"UCLs", 0.011},
                   {"LCLs", 0}});
    // Forty samples of readings to the parameter's precision that wander a little about 25, one
    // with a range and one with a mean far above the others.
    const auto reading = [](double value) { return std::round(value * 1000) / 1000; };
    for (int sample = 0; sample < 40; ++sample) {
      const double base = 25 + 0.006 * std::sin(sample * 1.3) + 0.003 * std::cos(sample * 0.7);
      const double spread = sample == 17 ? 0.03 : 0.004 + 0.003 * std::fabs(std::sin(sample));
      const double shift = sample == 23 ? 0.02 : 0;
      job.Sample({reading(base + shift), reading(base + shift + spread),
                  reading(base + shift - spread / 2)});
    }
    Calibrations();
  }

  // Two years of monthly calibrations of a micrometer whose zero creeps up.
  static void Calibrations() {
    Execute(Sql("insert into Instrument (InstrumentNo, CalibrationFrequency) values ('MIC', 30)"));
    Execute(Sql("insert into Parameter (ParaCode, ParaDesc) values ('ZERO', 'Zero point')"));
    Execute(Sql("insert into InstCalibrationMaster values ('MIC', 'ZERO', -0.002, 0.004)"));
    for (int month = 0; month < 24; ++month) {
      const double wear = 0.0002 + 0.00008 * month + (month % 3 == 0 ? 0.0003 : -0.0001);
      Execute(Sql("insert into InstrumentCalHistoryDetail values ('MIC', 'ZERO', {}, {})",
                  QDate(2025, 1, 6).addMonths(month), wear));
    }
  }

  JobFixture job;
};

TEST_P(ChartPageTextsTest, EveryTextLiesInsideThePageClearOfTheOthersAndOfThePoints) {
  const PageCase& page = GetParam();
  const LoadedJob loaded = LoadJobData(1, "P", false);
  ASSERT_EQ(loaded.Jobs.size(), 1u);
  const JobRecord& record = loaded.Jobs.front();
  clsGeneralWeb engine;
  // The wear page shows its values to the decimals of the chart on show.
  StateInHand(engine).limits.PrecisionChart = 4;
  QString trend_summary;
  const bool printing = page.surface.size.isEmpty();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const double twips_per_pixel = printing ? 1440.0 / printer.logicalDpiY() : 15;
  QImage image(printing ? QSize(1, 1) : page.surface.size, QImage::Format_RGB32);
  const QPaintDevice& device = printing ? static_cast<const QPaintDevice&>(printer) : image;
  RecordingCanvas canvas(device.width() * twips_per_pixel, device.height() * twips_per_pixel,
                         twips_per_pixel);
  const auto draw = [&](ChartCanvas& surface) {
    StateInHand(engine).layout.CanvasZoom = printing ? 1 : PageZoom(page.surface.size);
    if (QString(page.chart_code) == u"WEAR") {
      DrawWearPage(engine, "MIC", "Micrometer", surface, printing);
    } else {
      DrawChartFormPage(engine, page.chart_code, {record, record.Parameters.front()}, surface,
                        printing, trend_summary);
    }
  };
  draw(canvas);
  EXPECT_TRUE(dialogs.Texts().isEmpty());
  const std::vector<TextCall> texts = canvas.Of<TextCall>();
  EXPECT_GT(texts.size(), 10u);
  ExpectTextsApart(texts, device, TextExtent::kCell, twips_per_pixel);
  // Those beyond the limits are labelled with their values, beside their neighbours.
  ExpectMarkersUncovered(texts, canvas.Of<CircleCall>(), device, twips_per_pixel);

  // To be looked at.
  const QByteArray folder = qgetenv("CONTROLCHART_PICTURES");
  if (folder.isEmpty()) return;
  const QString file = QString("%1/page_%2_%3").arg(folder, page.chart_code, page.surface.name);
  if (printing) {
    printer.setOutputFileName(file + ".pdf");
    PainterCanvas paper(printer);
    draw(paper);
    return;
  }
  image.fill(Qt::white);
  {
    PainterCanvas screen(image);
    draw(screen);
  }
  image.save(file + ".png");
}

class ChartPageRowTest : public ChartPageTextsTest {};

// The x of each date in the row under the moving-range page's chart of readings, drawn at `size`.
std::vector<double> DateRowOfReadingsPage(QSize size) {
  const LoadedJob loaded = LoadJobData(1, "P", false);
  const JobRecord& record = loaded.Jobs.front();
  clsGeneralWeb engine;
  StateInHand(engine).layout.CanvasZoom = PageZoom(size);
  RecordingCanvas canvas(size.width() * 15.0, size.height() * 15.0);
  QString trend_summary;
  DrawChartFormPage(engine, "XMRCT", {record, record.Parameters.front()}, canvas, false,
                    trend_summary);
  const QRegularExpression date(R"(^\d\d\D\d\d$)");
  std::vector<double> row;
  for (const TextCall& text : canvas.Of<TextCall>()) {
    if (date.match(text.text).hasMatch()) row.push_back(text.at.x());
  }
  return row;
}

TEST_F(ChartPageRowTest, ALongChartOfReadingsLabelsEveryPointThatFitsEvenlyApart) {
  // 120 readings label the first and every sixth, in slots 0, 5, 11, ..., 119: 21 points. A wide
  // page has room for each of them; a narrow one for every other, 12 slots apart after the first.
  for (const auto& [size, labels, apart] :
       {std::tuple{QSize(1280, 800), 21, 6}, std::tuple{QSize(1024, 600), 11, 12}}) {
    SCOPED_TRACE(size.width());
    const std::vector<double> row = DateRowOfReadingsPage(size);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(labels));
    const double slot = (row.back() - row[1]) / ((labels - 2) * apart);
    EXPECT_NEAR(row[1] - row[0], (apart - 1) * slot, 15);
    for (std::size_t i = 2; i < row.size(); ++i) {
      EXPECT_NEAR(row[i] - row[i - 1], apart * slot, 15) << i;
    }
  }
}

std::vector<PageCase> EveryPage() {
  std::vector<PageCase> cases;
  for (const char* code : {"XBARR", "XBARS", "XCHT", "CP", "CPK", "PP", "PPK", "XMRCT", "MEDN",
                           "PRECT", "HIST", "COMB", "WEAR"}) {
    for (const Surface& surface :
         {Surface{"1280x800", {1280, 800}}, Surface{"1024x600", {1024, 600}}, kPrinted}) {
      cases.push_back({code, surface});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, ChartPageTextsTest, testing::ValuesIn(EveryPage()),
                         [](const testing::TestParamInfo<PageCase>& info) {
                           return std::string(info.param.chart_code) + "_" +
                                  QString(info.param.surface.name).remove('x').toStdString();
                         });

}  // namespace
}  // namespace spc
