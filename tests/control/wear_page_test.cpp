#include "controlchart/cls_general_web.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using WearPageTest = DatabaseTest;

TEST_F(WearPageTest, AnInstrumentWithoutHistoryLeavesNothingOfThePreviousOne) {
  Execute(Sql("insert into Instrument (InstrumentNo, CalibrationFrequency) values ('A', 30)"));
  Execute(Sql("insert into Parameter (ParaCode, ParaDesc) values ('S', 'Step')"));
  Execute(Sql("insert into InstCalibrationMaster values ('A', 'S', 1, 5)"));
  Execute(
      Sql("insert into InstrumentCalHistoryDetail values ('A', 'S', '2026-01-01', 2), "
          "('A', 'S', '2026-01-31', 3)"));
  clsGeneralWeb engine;
  engine.SetInstrument("A");
  engine.FillChartIndex();
  const ChartEngineState& state = engine.State();
  EXPECT_EQ(state.wear.CalStepCode, "S");
  EXPECT_EQ(state.wear.rows.size(), 2u);
  EXPECT_EQ(state.upper_scale.ucl(), 5);
  EXPECT_EQ(state.upper_scale.lcl(), 1);

  engine.SetInstrument("B");
  engine.FillChartIndex();
  EXPECT_TRUE(state.wear.CalStepCode.isEmpty());
  EXPECT_TRUE(state.wear.rows.empty());
  EXPECT_EQ(state.upper_scale.ucl(), 0);
  EXPECT_EQ(state.upper_scale.lcl(), 0);
  EXPECT_EQ(QueryInt(Sql("select count(*) from WearHeader")), 0);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

}  // namespace
}  // namespace spc
