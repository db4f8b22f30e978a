/*
 * Checks the panel of figures printed with a chart: which items each chart type shows, where they
 * stand, and how they are rounded. The fixture puts a job in the database and different figures in
 * the engine state, so a test can tell a printed figure from a recalculated one. ShowDetailPanel
 * prints first and then overwrites the centres in the state it was given, so a state that has been
 * through it no longer holds the figures it printed. Most tests draw on a recording canvas, and
 * the last can also write pictures and a PDF.
 */
#include "details/point_detail_panel.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QPrinter>

#include "controlchart/cls_general_web.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/screen_layout.h"
#include "support/text_layout.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// A chart of two samples, (9.9, 10, 10.1) and (10.2, 10.3, 10.4), whose panel shows other values
// than the samples give, so that the recalculation shows.
class DetailPanelTest : public DatabaseTest {
 protected:
  // The nominal value 10.5 is stored only with the job parameter, so its appearance in the panel
  // shows that it was read from the database. The other printed figures are set here in the state.
  DetailPanelTest() {
    job.Parameter({{"NominalValue", 10.5}}).Sample({9.9, 10.0, 10.1}).Sample({10.2, 10.3, 10.4});
    Globals().ChartDataSource = "ON";
    engine.job.JobSerialNo = job.key().job;
    engine.job.PartParaCode = job.key().code;
    SetScreenLayout(engine.layout);
    engine.layout.CurrentChart = "XBARR";
    ChartLimits& limits = engine.limits;
    limits.LSLvalue = "6";
    limits.USLValue = "16";
    limits.XDoubleBar = "10.04";
    limits.StdDev = 0.125;  // Rounded to even first: 0.12.
    limits.AbsNominalVal = 10.25;
    limits.NoOfReadings = 12;
    limits.Precision = 2;
    limits.SampleSize = 3;
    limits.PercentInsp = "N";
    engine.results.RBarValue = "0.3";
    engine.results.SigmaRBarByD2 = 0.175;  // Away from zero: 0.18.
    limits.LCLXBar = 9.7;
    limits.UCLXBar = 10.3;
    limits.LCLs = "0";
    limits.UCLs = "0.77";
  }

  // Each text with its place in the canvas's pixels.
  std::vector<std::pair<std::string, QPoint>> Printed() const {
    std::vector<std::pair<std::string, QPoint>> printed;
    for (const TextCall& call : canvas.Of<TextCall>()) {
      // The canvas counts 15 units to a pixel, so 12000 by 9000 is a screen of 800 by 600.
      // Fractions of a pixel are dropped.
      printed.emplace_back(call.text.toStdString(), QPoint(call.at.x() / 15, call.at.y() / 15));
    }
    return printed;
  }

  JobFixture job;
  ChartEngineState engine;
  RecordingCanvas canvas{12000, 9000};
};

TEST_F(DetailPanelTest, TheXBarRPanelFillsItsGridThenRecalculatesTheCentres) {
  ShowDetailPanel(engine, canvas);
  // Margin column at 60 pixels, columns 1 to 5 at 190, 310, 430, 550 and 670; rows at 489, 504
  // and 518.
  EXPECT_THAT(
      Printed(),
      UnorderedElementsAre(
          Pair("LSL : 6", QPoint(60, 489)), Pair("USL : 16", QPoint(60, 504)),
          Pair("N : 12", QPoint(60, 518)), Pair("Nom Val : 10.5", QPoint(190, 489)),
          Pair("Abs Nom : 10.25", QPoint(190, 504)), Pair("S SQRT : 0.12", QPoint(310, 489)),
          Pair("S Rbar/D2 : 0.18", QPoint(310, 504)), Pair("Xdbar : 10.04", QPoint(430, 489)),
          Pair("RBar : 0.30", QPoint(430, 504)), Pair("LCLx : 9.70", QPoint(550, 489)),
          Pair("UCLx : 10.30", QPoint(550, 504)), Pair("LCLr : 0.00", QPoint(670, 489)),
          Pair("UCLr : 0.77", QPoint(670, 504))));
  // The sample means are 10.0 and 10.3, which gives 10.15, and both ranges are 0.2. Sigma is that
  // range divided by 1.693, the d2 constant for samples of three. The texts above still show 10.04
  // and 0.30, so printing came first.
  EXPECT_EQ(engine.limits.XDoubleBar, GeneralText(10.15));
  EXPECT_EQ(engine.results.RBarValue, GeneralText(0.2));
  EXPECT_NEAR(engine.results.SigmaRBarByD2, 0.2 / 1.693, 1e-9);
}

// One chart type with the settings that decide its items, and the texts expected from the
// fixture's figures. The same 0.3 appears as RBar, Sbar or MRBar depending on the chart, and the
// limits 0 and 0.77 change their labels likewise.
struct PanelCase {
  const char* chart;
  bool several_limits;
  const char* full_inspection;
  const char* one_side;
  std::vector<std::string> texts;  // In printing order.
};

// DetailPanelTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class DetailItemsTest : public DetailPanelTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(DetailItemsTest, TheChartChoosesTheItems) {
  const PanelCase& c = GetParam();
  engine.layout.CurrentChart = c.chart;
  engine.modes.DisplayMultipleControlLimits = c.several_limits;
  engine.limits.PercentInsp = c.full_inspection;
  engine.limits.OneSideIndForChart = c.one_side;
  ShowDetailPanel(engine, canvas);
  std::vector<std::string> texts;
  for (const QString& text : canvas.Texts()) texts.push_back(text.toStdString());
  EXPECT_THAT(texts, ElementsAreArray(c.texts));
}

// The lower-case medn must be recognised too. With L the XBARS case expects no upper limit, while
// U in the medn case leaves both limits printed. HIST expects an empty panel.
INSTANTIATE_TEST_SUITE_P(
    Charts, DetailItemsTest,
    testing::Values(
        PanelCase{"XBARR", true, "N", "B", {"LSL : 6", "USL : 16"}},
        PanelCase{
            "medn",
            true,
            "N",
            "U",
            {"LSL : 6", "USL : 16", "Xdbar : 10.04", "RBar : 0.30", "LCLx : 9.70", "UCLx : 10.30",
             "S Rbar/D2 : 0.18", "LCLr : 0.00", "UCLr : 0.77", "N : 12", "S SQRT : 0.12"}},
        PanelCase{"XBARS",
                  false,
                  "N",
                  "L",
                  {"LSL : 6", "USL : - NA -", "Nom Val : 10.5", "Xdbar : 10.04", "Sbar : 0.30",
                   "LCLs : 0.00", "UCLs : 0.77", "LCLx : 9.70", "UCLx : 10.30", "Abs Nom : 10.25",
                   "S SQRT : 0.12", "S Rbar/D2 : 0.18", "N : 12"}},
        PanelCase{"XMRCT",
                  true,
                  "Y",
                  "B",
                  {"LSL : 6", "USL : 16", "Xdbar : 10.04", "MRBar : 0.30", "LCLmr : 0.00",
                   "UCLmr : 0.77", "S SQRT : 0.12", "S Rbar/D2 : - NA -", "N : 12"}},
        PanelCase{"HIST", false, "N", "B", {}}));

TEST_F(DetailPanelTest, AnotherChartPrintsReadsAndRecalculatesNothing) {
  engine.layout.CurrentChart = "HIST";
  // Forgets the statements of the fixture's setup, so that any left at the end come from the
  // panel.
  statements.clear();
  ShowDetailPanel(engine, canvas);
  EXPECT_THAT(canvas.calls(), IsEmpty());
  EXPECT_THAT(statements, IsEmpty());
  EXPECT_EQ(engine.limits.XDoubleBar, "10.04");
}

// Another system may leave the nominal value NULL: the panel prints it empty and goes on.
TEST_F(DetailPanelTest, ANullNominalValueIsPrintedEmpty) {
  Execute(Sql("update JobParameter set NominalValue = NULL"));
  clsGeneralWeb web;
  // The web object works on its own copy of the state, so the fixture's figures have to be put
  // there before it draws.
  StateInHand(web) = engine;
  web.ShowDetailWeb(canvas);
  EXPECT_THAT(canvas.Texts(), testing::IsSupersetOf({"LSL : 6", "USL : 16", "Nom Val : "}));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(DetailPanelTest, EveryTextStandsApartFromTheSmallestWindowToFullHd) {
  // Long negative numbers make the widest texts, the hardest case for keeping neighbours apart.
  engine.limits.XDoubleBar = "-1234.5678";
  engine.limits.UCLXBar = -1234.5678;
  for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
    for (const char* chart : {"XBARR", "XBARS", "MEDN", "XMRCT"}) {
      engine.layout.CurrentChart = chart;
      // Drawing recalculates the centres, so each run needs a fresh copy; with a shared state the
      // long XDoubleBar would be gone after the first chart.
      ChartEngineState recorded = engine;
      RecordingCanvas recording(size.width() * 15.0, size.height() * 15.0);
      ShowDetailPanel(recorded, recording);
      QImage image(size, QImage::Format_RGB32);
      SCOPED_TRACE(chart);
      ExpectTextsApart(recording.Of<TextCall>(), image);
      // Pictures are written only when the variable names a folder. The names carry chart and
      // width, as in detail_panel_XBARR_1024.png, so the eight do not overwrite one another.
      if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
        ChartEngineState painted = engine;
        PainterCanvas canvas(image);
        // A new QImage has undefined pixels, so the canvas is cleared before anything is drawn.
        canvas.Clear();
        ShowDetailPanel(painted, canvas);
        canvas.Finish();
        image.save(QString("%1/detail_panel_%2_%3.png").arg(folder, chart).arg(size.width()));
      }
    }
  }
  // And on paper, under the page's header.
  if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(QString("%1/detail_panel.pdf").arg(folder));
    PainterCanvas canvas(printer);
    clsGeneralWeb web;
    StateInHand(web) = engine;
    ChartLayout& layout = StateInHand(web).layout;
    // The loop above left the engine on XMRCT, its last chart.
    layout.CurrentChart = "XBARR";
    layout.Chkprint = true;
    // A high-resolution printer has far more dots to the inch than a screen, so the ratio comes
    // from the canvas instead of the 15 used above.
    layout.PixelRatioX = layout.PixelRatioY = GeneralText(canvas.TwipsPerPixelX());
    QString summary;
    web.ShowHeaderWeb(canvas, summary);
    web.ShowDetailWeb(canvas);
    canvas.Finish();
  }
}

}  // namespace
}  // namespace spc
