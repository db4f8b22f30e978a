/*
 * Draws the page header onto a recording canvas and checks which texts and lines were printed,
 * where, and in what order. The fixture fills the engine state and the context with short known
 * values; a test changes a few of them, calls Show and looks the texts up by their exact wording.
 * Positions are recorded in twips and mostly compared in pixels. The trend count comes from a
 * callback that tallies its calls, so tests can also tell when it was not needed.
 */
#include "charttables/page_header.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/canvas/painter_canvas.h"
#include "platform/error.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/screen_layout.h"
#include "support/text_layout.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A screen canvas of 12000 by 9000 twips at 15 twips to the pixel, as the chart form sets it.
class PageHeaderTest : public SandboxTest {
 protected:
  PageHeaderTest() {
    SetScreenLayout(engine.layout);
    engine.layout.CurrentChart = "XBARR";
    engine.layout.DisplayHeader = "Plant 2";
    engine.layout.DisplayFooter = "Checked by";
    engine.job.WorkOrderNo = "WO-7";
    engine.job.PartNo = "P-100";
    engine.station_header.PartName = "Bracket";
    engine.station_header.ProcessDescription = "Turning";
    engine.station_header.PartParaDescription = "Bore";
    engine.job.MachineNo = "M-3";
    engine.station_header.UOMDescription = "mm";
    engine.limits.SampleSize = 5;
    context.company = "Acme";
    context.source = "ON";
    // Both times carry odd seconds, so a period printed with them would differ from the expected
    // nought.
    context.window = {QDate(2026, 3, 2), QDate(2026, 3, 5), QTime(6, 30, 45), QTime(14, 15, 20)};
    context.now = now;
    // Counts the calls, so a test can show that the trends were not looked up where no trend line
    // is printed.
    context.raised_trends = [this] {
      ++asked;
      return 3;
    };
  }

  void Show() { ShowPageHeader(engine, canvas, context); }

  // Where the text was printed, in the canvas's pixels.
  std::optional<QPoint> PixelOf(const QString& text) const {
    // Takes the first text that matches in full and cuts its place down to whole pixels: the trend
    // line at 8000 by 966 twips is found at 533 by 64. A text that was not printed gives no point,
    // which equals no expected one.
    for (const TextCall& call : canvas.Of<TextCall>()) {
      if (call.text == text) return QPoint(call.at.x() / 15, call.at.y() / 15);
    }
    return std::nullopt;
  }

  ChartEngineState engine;
  PageHeaderContext context;
  // 800 by 600 pixels at 15 twips each.
  RecordingCanvas canvas{12000, 9000};
  int asked = 0;
};

TEST_F(PageHeaderTest, TheXBarRHeaderPlacesItsColumnsTitleTrendsAndRule) {
  // A count of nought is still printed.
  context.raised_trends = [] { return 0; };
  Show();
  EXPECT_EQ(PixelOf("X Bar R CHART"), QPoint(300, 11));
  // Outside a search the two labels stand without dates.
  EXPECT_EQ(PixelOf("From : "), QPoint(333, 21));
  EXPECT_EQ(PixelOf("To : "), QPoint(533, 21));
  EXPECT_EQ(PixelOf("Trends : 0"), QPoint(533, 64));
  EXPECT_EQ(PixelOf("Company : Acme"), QPoint(20, 21));
  EXPECT_EQ(PixelOf("Job No  : WO-7"), QPoint(20, 32));
  EXPECT_EQ(PixelOf("Part Code / Name  : P-100 / Bracket"), QPoint(20, 43));
  EXPECT_EQ(PixelOf("Proces : Turning"), QPoint(20, 54));
  EXPECT_EQ(PixelOf("Part Para : Bore"), QPoint(533, 32));
  EXPECT_EQ(PixelOf("Machine : M-3"), QPoint(533, 43));
  EXPECT_EQ(PixelOf("UOM : mm"), QPoint(533, 54));
  EXPECT_EQ(PixelOf("Checked by"), QPoint(40, 551));
  EXPECT_EQ(PixelOf("Plant 2"), QPoint(40, 7));
  EXPECT_EQ(PixelOf("05-Mar-2026 02:05:09 PM"), QPoint(573, 7));

  const std::vector<LineCall> lines = canvas.Of<LineCall>();
  ASSERT_EQ(lines.size(), 1u);
  // The rule leaves 300 twips free at either edge of the 12000.
  EXPECT_EQ(lines[0].from, QPointF(300, 1127));
  EXPECT_EQ(lines[0].to, QPointF(11700, 1127));
  EXPECT_EQ(lines[0].colour, colours::kBlack);
  // The readout's hot spot, in twips.
  EXPECT_DOUBLE_EQ(engine.TrendSummaryLeft, 8000);
  EXPECT_DOUBLE_EQ(engine.TrendSummaryTop, 966);
}

TEST_F(PageHeaderTest, ASearchPrintsThePeriodWithTheSecondsAlwaysNought) {
  context.source = "SEARCH";
  Show();
  // 06:30:45 and 14:15:20 lose their seconds and become 06:30:00 and 02:15:00 PM.
  EXPECT_EQ(PixelOf("From : 02-Mar-2026  06:30:00 AM"), QPoint(333, 21));
  EXPECT_EQ(PixelOf("To : 05-Mar-2026  02:15:00 PM"), QPoint(533, 21));
}

// An empty rule means that no line may be drawn at all. The title "Plant 2" is the fixture's
// header text, expected where the chart has no title of its own.
struct TitleCase {
  const char* chart;
  bool aggregated;
  const char* period;
  const char* title;           // Printed at the title's place: 300 or 320 pixels, row 1.
  std::optional<double> rule;  // Twips down.
  bool trends;
};

class PageTitleTest : public PageHeaderTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(PageTitleTest, TheChartCodeChoosesTitleRuleAndTrendLine) {
  const TitleCase& c = GetParam();
  engine.layout.CurrentChart = c.chart;
  engine.layout.XChart = c.aggregated;
  engine.layout.AggregationPeriod = c.period;
  Show();
  // Codes ending in CHT, in either case, put the title at 320 pixels, 4800 twips; XCHT is the
  // exception and keeps 300 pixels, 4500 twips, like the other charts.
  const bool attribute = QString(c.chart).toUpper().endsWith("CHT") && QString(c.chart) != "XCHT";
  // The title is printed last but the rule; the header text may stand in for it.
  const std::vector<TextCall> texts = canvas.Of<TextCall>();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, c.title);
  EXPECT_EQ(texts.back().at, QPointF(attribute ? 4800 : 4500, 165));
  const std::vector<LineCall> lines = canvas.Of<LineCall>();
  if (c.rule) {
    ASSERT_EQ(lines.size(), 1u) << c.chart;
    EXPECT_DOUBLE_EQ(lines[0].from.y(), *c.rule);
  } else {
    EXPECT_THAT(lines, IsEmpty());
  }
  EXPECT_EQ(PixelOf("Trends : 3").has_value(), c.trends);
  // The trends are asked for once where the line is shown and not at all elsewhere, so a header
  // never looks them up for nothing.
  EXPECT_EQ(asked, c.trends ? 1 : 0);
}

// The XCHT rows show that the period enters the title under aggregation alone, and that
// aggregation with an empty period falls back to the header text. HIST has its rule higher, at 966
// twips, and prints no trend line.
INSTANTIATE_TEST_SUITE_P(
    Charts, PageTitleTest,
    testing::Values(TitleCase{"HIST", false, "", "HISTOGRAM", 966, false},
                    TitleCase{"COMB", false, "", "X Bar R & Histogram", std::nullopt, true},
                    TitleCase{"xbarr", false, "", "X Bar R CHART", 1127, true},
                    TitleCase{"XBARS", false, "", "X Bar S CHART", 1127, false},
                    TitleCase{"PCT", false, "", "PreControl Chart", 1127, false},
                    TitleCase{"XCHT", false, "Weekly", "X CHART", 1127, false},
                    TitleCase{"XCHT", true, "Weekly", "Weekly Aggregation X CHART", 1127, false},
                    TitleCase{"XCHT", true, "", "Plant 2", 1127, false},
                    TitleCase{"CPK", false, "", "Cpk Trend Chart", 1127, false},
                    TitleCase{"UCHT", false, "", "U chart", std::nullopt, false},
                    TitleCase{"npcht", false, "", "Plant 2", std::nullopt, false}));

TEST_F(PageHeaderTest, TheAttributeHeaderNamesTheWorkOrderAndSubgroupSize) {
  // This header has its own columns, at 40, 373 and 573 pixels, and its own labels; the subgroup
  // size is the 5 held in the limits.
  engine.layout.CurrentChart = "PCHT";
  Show();
  EXPECT_EQ(PixelOf("P Chart"), QPoint(320, 11));
  EXPECT_EQ(PixelOf("Company : Acme"), QPoint(40, 21));
  EXPECT_EQ(PixelOf("W.O. :. : WO-7"), QPoint(40, 32));
  EXPECT_EQ(PixelOf("Part Code : P-100"), QPoint(40, 43));
  EXPECT_EQ(PixelOf("Machine : M-3"), QPoint(40, 54));
  EXPECT_EQ(PixelOf("From Date : "), QPoint(373, 21));
  EXPECT_EQ(PixelOf("To Date : "), QPoint(573, 21));
  EXPECT_EQ(PixelOf("Process : Turning"), QPoint(373, 32));
  EXPECT_EQ(PixelOf("Part Para : Bore"), QPoint(373, 43));
  EXPECT_EQ(PixelOf("Subgroup Size : 5"), QPoint(373, 54));
}

TEST_F(PageHeaderTest, AnotherChartGetsOnlyTheFooterPrintTimeAndHeaderText) {
  for (const char* chart : {"PARET", ""}) {
    // The recording adds up over calls, so the first chart's texts must go before the next is
    // checked.
    canvas.Forget();
    engine.layout.CurrentChart = chart;
    Show();
    EXPECT_THAT(canvas.Texts(), ElementsAre("Checked by", "05-Mar-2026 02:05:09 PM", "Plant 2"));
    EXPECT_THAT(canvas.Of<LineCall>(), IsEmpty());
  }
}

TEST_F(PageHeaderTest, OnPaperTheTrendLineIsLeftOutAndItsHotSpotKept) {
  engine.layout.Chkprint = true;
  // Marker values: Show must leave them as they are, since no trend line is printed to move them.
  engine.TrendSummaryLeft = 1;
  engine.TrendSummaryTop = 2;
  Show();
  EXPECT_FALSE(PixelOf("Trends : 3"));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(engine.TrendSummaryLeft, 1);
  EXPECT_EQ(engine.TrendSummaryTop, 2);
  // The rule is still drawn on paper.
  EXPECT_EQ(canvas.Of<LineCall>().size(), 1u);
}

TEST_F(PageHeaderTest, ARatioThatIsNoNumberPrintsNothingAndOneOfNoughtFails) {
  // Text that is no number ends the header quietly, while a ratio of 0 raises an Error; in both
  // cases it must happen before the first text is drawn.
  engine.layout.PixelRatioY = "";
  Show();
  EXPECT_THAT(canvas.calls(), IsEmpty());
  engine.layout.PixelRatioY = "0";
  EXPECT_THROW(Show(), Error);
  EXPECT_THAT(canvas.calls(), IsEmpty());
}

TEST_F(PageHeaderTest, EveryTextStandsApartFromTheSmallestWindowToFullHd) {
  // A search prints the dates in full, which makes the two period texts their longest.
  context.source = "SEARCH";
  context.company = "Northfield Precision Components Ltd";
  engine.job.WorkOrderNo = "WO-2026-000731";
  engine.station_header.PartName = "Bracket, left hand, zinc plated";
  engine.station_header.ProcessDescription = "CNC turning, second operation";
  engine.station_header.PartParaDescription = "Bore diameter 12H7";
  engine.job.MachineNo = "LATHE-07 Okuma";
  for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
    for (const char* chart : {"XBARR", "HIST", "PCHT", "CPK"}) {
      engine.layout.CurrentChart = chart;
      // The canvas is sized in twips and the image in pixels, so both describe the same page.
      RecordingCanvas recording(size.width() * 15.0, size.height() * 15.0);
      ShowPageHeader(engine, recording, context);
      QImage image(size, QImage::Format_RGB32);
      SCOPED_TRACE(chart);
      // The lines are set closer than the smallest legible font is high: their glyphs must not
      // meet.
      ExpectTextsApart(recording.Of<TextCall>(), image, TextExtent::kInk);
      // Pictures are saved only when the variable names a folder. The page is then drawn a second
      // time, as the recording holds no picture; Finish comes before the save so that the drawing
      // is complete in the image.
      if (const QByteArray folder = qgetenv("CONTROLCHART_PICTURES"); !folder.isEmpty()) {
        PainterCanvas canvas(image);
        canvas.Clear();
        ShowPageHeader(engine, canvas, context);
        canvas.Finish();
        image.save(QString("%1/page_header_%2_%3.png").arg(folder, chart).arg(size.width()));
      }
    }
  }
}

}  // namespace
}  // namespace spc
