#include "charts/wear/wear_panels.h"

#include <gmock/gmock.h>

#include "shared/query.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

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
