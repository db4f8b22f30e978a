#include "charts/wear/wear_panels.h"

#include <gmock/gmock.h>

#include <QImage>

#include "shared/query.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/text_layout.h"

namespace spc {
namespace {

using testing::Contains;
using testing::Not;

class WearPanelsTest : public DatabaseTest {
 protected:
  WearPanelsTest() { engine.layout.CanvasZoom = 1; }

  // A chart of the station with its limits, dates and its first and last estimate.
  void AddChart(int serial, const char* code, const char* description, double first, double last) {
    Execute(Sql("insert into Parameter (ParaCode, ParaDesc) values ({}, {})", code, description));
    Execute(
        Sql("insert into CHARTINDEX (ChartType, ChartSerialNumber, PartParaDescription, "
            "StationNo) values ('Wear', {}, {}, 'PC1')",
            serial, description));
    Execute(InsertInto(Sql("WearHeader"), {{"ChartSerialNumber", serial},
                                           {"LSLValue", 0},
                                           {"USLValue", 0.05},
                                           {"PredFailureMinDate", QDate(2025, 12, 2)},
                                           {"PredFailureMaxDate", QDate(2026, 5, 1)},
                                           {"StationNo", "PC1"}}));
    const QDate dates[] = {QDate(2026, 1, 1), QDate(2026, 3, 2)};
    const double estimates[] = {first, last};
    for (int i = 0; i < 2; ++i) {
      Execute(InsertInto(Sql("WearDetail"), {{"ChartSerialNumber", serial},
                                             {"CalDateX", dates[i]},
                                             {"YEstimate", estimates[i]},
                                             {"StationNo", "PC1"}}));
    }
  }

  void Own(const char* code) {
    Execute(
        Sql("insert into InstCalibrationMaster (InstrumentNo, CalStepCode) values ('MIC-1', {})",
            code));
  }

  ChartEngineState engine;
  RecordingCanvas canvas{11800, 8000};
};

TEST_F(WearPanelsTest, ListsTheInstrumentsStepsWithTheDateTheirLineHeadsFor) {
  AddChart(1, "UP", "Rising", 0.01, 0.03);
  AddChart(2, "DOWN", "Falling", 0.03, 0.01);
  Own("UP");
  Own("DOWN");
  // Another instrument's step with the same description as a step of this one.
  Execute(Sql("insert into Parameter (ParaCode, ParaDesc) values ('OTHER', 'Rising')"));
  ShowWearDetail(engine, canvas, "PC1", "MIC-1");
  const std::vector<QString> texts = canvas.Texts();
  EXPECT_THAT(texts, Contains("UP - Rising"));
  EXPECT_THAT(texts, Contains("DOWN - Falling"));
  EXPECT_THAT(texts, Not(Contains("OTHER - Rising")));
  const auto up = std::find(texts.begin(), texts.end(), "UP - Rising");
  ASSERT_GE(texts.end() - up, 4);
  EXPECT_EQ(up[3], "01-May-2026");
  const auto down = std::find(texts.begin(), texts.end(), "DOWN - Falling");
  ASSERT_GE(texts.end() - down, 4);
  EXPECT_EQ(down[3], "02-Dec-2025");
  EXPECT_EQ(engine.layout.CurrentChart, "Wear");
  EXPECT_EQ(canvas.Of<CircleCall>().size(), 2u);  // The legend.
}

// The columns stand at 4.5, 6 and 7.5 margins of a twentieth of the width; a step too long for
// its column is cut short before the next. A bad row ends the list after the lines before it.
TEST_F(WearPanelsTest, TheListKeepsItsColumnsAndTheLinesBeforeABadRow) {
  AddChart(1, "UP", "Rising along the whole of a very long anvil face", 0.01, 0.03);
  AddChart(2, "BAD", "No limit", 0.01, 0.03);
  AddChart(3, "DOWN", "Falling", 0.03, 0.01);
  for (const char* code : {"UP", "BAD", "DOWN"}) Own(code);
  Execute(Sql("update WearHeader set LSLValue = null where ChartSerialNumber = 2"));
  ShowWearDetail(engine, canvas, "PC1", "MIC-1");
  EXPECT_EQ(dialogs.Errors().size(), 1);
  const std::vector<TextCall> texts = canvas.Of<TextCall>();
  ASSERT_EQ(texts.size(), 8u);  // The headings and the first line.
  const double margin = 590;
  for (std::size_t line = 0; line < 2; ++line) {
    for (std::size_t column = 0; column < 4; ++column) {
      const double x[] = {margin, 4.5 * margin, 6 * margin, 7.5 * margin};
      EXPECT_NEAR(texts[4 * line + column].at.x(), x[column], 15) << line << ' ' << column;
    }
  }
  EXPECT_TRUE(texts[4].text.startsWith("UP - Rising along"));
  EXPECT_EQ(texts[7].text, "01-May-2026");
  const QImage page(canvas.Width() / 15, canvas.Height() / 15, QImage::Format_RGB32);
  ExpectTextsApart(texts, page);
}

// A page of 11000 by 15000 twips: the list's base height is 9939 twips and its last column
// starts at 8222 twips, so the circles stand at 2.33 / 2.4 of that and 2.5 and 2.6 / 2.4 of the
// base height, just left of their texts, whatever the printer's resolution.
TEST_F(WearPanelsTest, ThePrintedLegendShowsItsCirclesBesideTheirTexts) {
  engine.layout.Chkprint = true;
  for (const double twips_per_pixel : {1.2, 2.4, 4.8}) {
    SCOPED_TRACE(twips_per_pixel);
    RecordingCanvas paper(11000, 15000, twips_per_pixel);
    ShowWearDetail(engine, paper, "PC1", "MIC-1");
    const std::vector<CircleCall> circles = paper.Of<CircleCall>();
    const std::vector<TextCall> texts = paper.Of<TextCall>();
    ASSERT_EQ(circles.size(), 2u);
    ASSERT_GE(texts.size(), 2u);
    const struct {
      Colour colour;
      QPointF centre;
      QPointF text_at;
    } legend[] = {{colours::kGreen, {7982.6, 10353.1}, {8222.4, 10237.2}},
                  {colours::kBlue, {7982.6, 10767.3}, {8222.4, 10654.6}}};
    for (std::size_t i = 0; i < 2; ++i) {
      const TextCall& text = texts[texts.size() - 2 + i];
      EXPECT_EQ(circles[i].colour, legend[i].colour);
      EXPECT_NEAR(circles[i].centre.x(), legend[i].centre.x(), 5);
      EXPECT_NEAR(circles[i].centre.y(), legend[i].centre.y(), 5);
      EXPECT_NEAR(text.at.x(), legend[i].text_at.x(), 5);
      EXPECT_NEAR(text.at.y(), legend[i].text_at.y(), 5);
      EXPECT_LT(circles[i].centre.x() + circles[i].radius, text.at.x());
    }
  }
}

TEST_F(WearPanelsTest, TheHeaderNamesTheInstrumentOnlyOnTheWearChart) {
  WearTrend trend;
  trend.InstrumentLocationCode = "L1";
  trend.InstrumentLocationDesc = "Lab";
  trend.CalibrationFrequency = 30;
  trend.CalStepCode = "S25";
  trend.CalStepDesc = "25 mm";
  engine.layout.CurrentChart = "XBARR";
  ShowWearHeader(engine, canvas, {"MIC-1", "", ""}, trend);
  EXPECT_EQ(canvas.Texts().size(), 1u);        // The date and time.
  EXPECT_EQ(canvas.Of<BoxCall>().size(), 4u);  // The page frame.
  canvas.Forget();
  engine.layout.CurrentChart = "Wear";
  ShowWearHeader(engine, canvas, {"MIC-1", "", "Acme"}, trend);
  const std::vector<QString> texts = canvas.Texts();
  EXPECT_THAT(texts, Contains("Company : Acme"));
  EXPECT_THAT(texts, Contains("Instrument : MIC-1 - "));
  EXPECT_THAT(texts, Contains("Location : L1 - Lab"));
  EXPECT_THAT(texts, Contains("Calibration Frequency (days) : 30"));
  EXPECT_THAT(texts, Contains("Calibration Step : S25 - 25 mm"));
}

}  // namespace
}  // namespace spc
