/*
 * Checks the wear chart of an instrument against rows written straight into the calibration
 * tables. One test fills the same engine for two instruments in turn, the other prints through the
 * control to a PDF file. Both begin with Calibrations(), which sets up instrument A only.
 */
#include <QFileInfo>
#include <QPrinter>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class WearPageTest : public DatabaseTest {
 protected:
  void Calibrations() {
    Execute(Sql("insert into Instrument (InstrumentNo, CalibrationFrequency) values ('A', 30)"));
    Execute(Sql("insert into Parameter (ParaCode, ParaDesc) values ('S', 'Step')"));
    // The 1 and 5 of this row come back as the lower and upper limits of the scale.
    Execute(Sql("insert into InstCalibrationMaster values ('A', 'S', 1, 5)"));
    Execute(
        Sql("insert into InstrumentCalHistoryDetail values ('A', 'S', '2026-01-01', 2), "
            "('A', 'S', '2026-01-31', 3)"));
  }
};

TEST_F(WearPageTest, AnInstrumentWithoutHistoryLeavesNothingOfThePreviousOne) {
  Calibrations();
  clsGeneralWeb engine;
  engine.SetInstrument("A");
  engine.FillChartIndex();
  const ChartEngineState& state = engine.State();
  EXPECT_EQ(state.wear.CalStepCode, "S");
  EXPECT_EQ(state.wear.rows.size(), 2u);
  EXPECT_EQ(state.upper_scale.ucl(), 5);
  EXPECT_EQ(state.upper_scale.lcl(), 1);

  // B has no row in any table, so whatever the state still showed after this fill would be A's:
  // its step S, its two rows or its limits 5 and 1.
  engine.SetInstrument("B");
  engine.FillChartIndex();
  EXPECT_TRUE(state.wear.CalStepCode.isEmpty());
  EXPECT_TRUE(state.wear.rows.empty());
  EXPECT_EQ(state.upper_scale.ucl(), 0);
  EXPECT_EQ(state.upper_scale.lcl(), 0);
  EXPECT_EQ(QueryInt(Sql("select count(*) from WearHeader")), 0);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(WearPageTest, APrinterThatCannotStartIsSaidToBeNotReady) {
  Calibrations();
  OcxControlChart chart;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so the PDF file cannot be opened and printing fails without a real
  // printer.
  printer.setOutputFileName(Path("no such folder/wear.pdf"));
  chart.PrintWearTrend("A", "Micrometer", printer);
  EXPECT_THAT(dialogs.Texts(),
              testing::ElementsAre("The printer is not ready. Check that it is "
                                   "switched on and connected, then print again."));

  // Drops the first message, so that the check below sees only what the second print shows.
  dialogs.shown.clear();
  printer.setOutputFileName(Path("wear.pdf"));
  chart.PrintWearTrend("A", "Micrometer", printer);
  EXPECT_TRUE(dialogs.Texts().isEmpty());
  // A missing file has size 0, so this also proves that the file was written.
  EXPECT_GT(QFileInfo(Path("wear.pdf")).size(), 0);
}

}  // namespace
}  // namespace spc
