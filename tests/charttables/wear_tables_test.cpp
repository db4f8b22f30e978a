/*
 * Fills the wear tables of one station for one instrument and checks the index, header and detail
 * rows as well as the trend that comes back. The constructor stores instrument MIC-1; the helpers
 * add calibration steps and their wear readings, and FillChartIndex then fits a line through each
 * step's readings. Steps that can't be fitted or written keep their index row, while the returned
 * trend is that of a completed step.
 */
#include "charttables/wear_tables.h"

#include <gmock/gmock.h>

#include "shared/query.h"
#include "charts/wear/wear_panels.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class WearTablesTest : public DatabaseTest {
 protected:
  WearTablesTest() {
    Execute(Sql("insert into Location (LocationCode, LocationDescription) values ('L1', 'Lab')"));
    Execute(
        Sql("insert into Instrument (InstrumentNo, LocationCode, CalibrationFrequency) "
            "values ('MIC-1', 'L1', 30)"));
  }

  // A step is spread over two tables joined by its code: the description is in Parameter, the
  // limits are in InstCalibrationMaster.
  void AddStep(const char* code, const char* description, double lsl, double usl) {
    Execute(Sql("insert into Parameter (ParaCode, ParaDesc) values ({}, {})", code, description));
    Execute(
        Sql("insert into InstCalibrationMaster (InstrumentNo, CalStepCode, LSL, USL) "
            "values ('MIC-1', {}, {}, {})",
            code, lsl, usl));
  }

  void AddCalibration(const char* step, QDate date, double wear) {
    Execute(
        Sql("insert into InstrumentCalHistoryDetail "
            "(InstrumentNo, CalStepCode, CalibrationDate, WearValue) values ('MIC-1', {}, {}, {})",
            step, date, wear));
  }

  // The three dates lie 30 days apart and the wear grows by 0.01 each time, so the fitted line
  // passes exactly through the readings and the expected figures can be worked out by hand.
  void AddWorkedStep() {
    AddStep("S25", "Anvil's 25 mm", 0, 0.05);
    AddCalibration("S25", QDate(2026, 1, 1), 0.010);
    AddCalibration("S25", QDate(2026, 1, 31), 0.020);
    AddCalibration("S25", QDate(2026, 3, 2), 0.030);
  }
};

TEST_F(WearTablesTest, WritesTheWorkedStepAndLeavesOtherStationsAlone) {
  // Both stations start with old rows of serial 7. Those of "PC'1" must give way to the new serial
  // 1, and those of "OTHER" must stay. The apostrophe also tests the quoting of the station name.
  for (const char* station : {"PC'1", "OTHER"}) {
    Execute(
        Sql("insert into CHARTINDEX (ChartType, ChartSerialNumber, StationNo) "
            "values ('XBarR', 7, {})",
            station));
    Execute(Sql("insert into WearHeader (ChartSerialNumber, StationNo) values (7, {})", station));
  }
  AddWorkedStep();
  const WearTrend trend = FillChartIndex("PC'1", "MIC-1");
  EXPECT_THAT(RowsOf(Sql("select ChartType, ChartSerialNumber, PartParaDescription, StationNo "
                         "from CHARTINDEX order by StationNo")),
              ElementsAre("XBarR|7|NULL|OTHER", "Wear|1|Anvil's 25 mm|PC'1"));
  // The first calibration stands at day 30, so the days are 30, 60 and 90 with mean 60, and the
  // mean wear is 0.02. The line meets the lower limit 0 at day 0, 2025-12-02, and the upper limit
  // 0.05 at day 150, 2026-05-01.
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, LSLValue, USLValue, XBar, YBar, "
                         "CalibrationFrequency, PredFailureMinDate, PredFailureMaxDate "
                         "from WearHeader where StationNo = 'PC''1'")),
              ElementsAre("1|0|0.05|60|0.02|30|2025-12-02|2026-05-01"));
  // The slope is the sum of products over the sum of squares: (30 * 0.01 + 30 * 0.01) / (900 +
  // 900) = 0.6 / 1800 = 1/3000 a day.
  EXPECT_NEAR(QueryNumber(Sql("select ValueOfB from WearHeader where StationNo = 'PC''1'")),
              1.0 / 3000, 1e-15);
  EXPECT_THAT(
      RowsOf(Sql("select CalDateX, TotalDays, WearValueY, Sqr_Xi_XBar from WearDetail "
                 "order by CalDateX")),
      ElementsAre("2026-01-01|30|0.01|900", "2026-01-31|60|0.02|0", "2026-03-02|90|0.03|900"));
  EXPECT_EQ(trend.CalStepCode, "S25");
  EXPECT_EQ(trend.CalStepDesc, "Anvil's 25 mm");
  EXPECT_EQ(trend.InstrumentLocationDesc, "Lab");
  EXPECT_EQ(trend.CalibrationFrequency, 30);
  EXPECT_DOUBLE_EQ(trend.CalStepUSL, 0.05);
  ASSERT_EQ(trend.rows.size(), 3u);
  EXPECT_NEAR(trend.rows[2].estimate, 0.03, 1e-15);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Wear 0.1 at days 30, 60 and 100 leaves a slope of about 4e-35 a day, which reaches neither
// limit on a date that a calendar holds: the step has no failure dates, and its line in the list
// shows none.
TEST_F(WearTablesTest, ANearLevelStepHasNoFailureDate) {
  // The slope is tiny but not zero, so a test for zero alone would not catch it: (0.5 - 0.1) /
  // 4e-35 is about 1e34 days, far outside the range of QDate.
  AddStep("S25", "Anvil's 25 mm", 0, 0.5);
  for (const QDate date : {QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 3, 12)}) {
    AddCalibration("S25", date, 0.1);
  }
  FillChartIndex("PC1", "MIC-1");
  EXPECT_THAT(RowsOf(Sql("select PredFailureMinDate, PredFailureMaxDate from WearHeader")),
              ElementsAre("NULL|NULL"));
  ChartEngineState engine;
  engine.layout.CanvasZoom = 1;
  RecordingCanvas canvas(11800, 8000);
  ShowWearDetail(engine, canvas, "PC1", "MIC-1");
  const std::vector<QString> texts = canvas.Texts();
  const auto step = std::find(texts.begin(), texts.end(), "S25 - Anvil's 25 mm");
  // The line is drawn as four texts in a row: the step, its lower limit, its upper limit and the
  // failure date. The assertion stops the test before the indexing below could run past the end.
  ASSERT_GE(texts.end() - step, 4);
  EXPECT_EQ(step[1], "0");
  EXPECT_EQ(step[2], "0.5");
  EXPECT_EQ(step[3], "");
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// One reading has no spread in days, so no slope can be fitted. The step reports one error and
// writes no detail, yet it uses up serial 1, and the next step gets serial 2.
TEST_F(WearTablesTest, AStepWithOneCalibrationKeepsOnlyItsIndexRow) {
  AddStep("A1", "Single", 0, 1);
  AddCalibration("A1", QDate(2026, 1, 1), 0.5);
  AddWorkedStep();
  const WearTrend trend = FillChartIndex("PC1", "MIC-1");
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, PartParaDescription from CHARTINDEX "
                         "order by ChartSerialNumber")),
              ElementsAre("1|Single", "2|Anvil's 25 mm"));
  EXPECT_THAT(RowsOf(Sql("select distinct ChartSerialNumber from WearDetail")), ElementsAre("2"));
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_EQ(trend.CalStepCode, "S25");
}

// A step whose rows cannot be written is listed without them; the next step is written whole.
TEST_F(WearTablesTest, AStepThatCannotBeWrittenEndsAloneAndKeepsItsIndexRow) {
  AddStep("A1", "First", 0, 1);
  AddCalibration("A1", QDate(2026, 1, 1), 0.1);
  AddCalibration("A1", QDate(2026, 2, 1), 0.2);
  AddWorkedStep();
  // The trigger fails only the detail rows of serial 1, that is step A1. Its header must be
  // missing afterwards too, so header and details are kept or dropped together; the 3 detail rows
  // left belong to S25.
  Execute(
      Sql("create trigger FullDisk before insert on WearDetail when new.ChartSerialNumber = 1 "
          "begin select raise(abort, 'disk full'); end"));
  const WearTrend trend = FillChartIndex("PC1", "MIC-1");
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, PartParaDescription from CHARTINDEX "
                         "order by ChartSerialNumber")),
              ElementsAre("1|First", "2|Anvil's 25 mm"));
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber from WearHeader")), ElementsAre("2"));
  EXPECT_EQ(QueryInt(Sql("select count(*) from WearDetail")), 3);
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_EQ(trend.CalStepCode, "S25");
}

// With no completed step to describe, the trend keeps its empty code, its limit of 0 and no rows,
// and no header is written.
TEST_F(WearTablesTest, NoCompletedStepLeavesAnEmptyTrend) {
  AddStep("A1", "Single", 0, 1);
  AddCalibration("A1", QDate(2026, 1, 1), 0.5);
  const WearTrend trend = FillChartIndex("PC1", "MIC-1");
  EXPECT_TRUE(trend.rows.empty());
  EXPECT_TRUE(trend.CalStepCode.isEmpty());
  EXPECT_EQ(trend.CalStepUSL, 0);
  EXPECT_TRUE(RowsOf(Sql("select * from WearHeader")).isEmpty());
}

}  // namespace
}  // namespace spc
