#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/screen_layout.h"

namespace spc {
namespace {

using StatisticsPanelsFrontTest = SandboxTest;

// Both panels print the statistics that the last histogram of the chart tables kept, and report
// a canvas they cannot lay out instead of drawing on it.
TEST_F(StatisticsPanelsFrontTest, PanelsPrintTheKeptHistogramAndReportBadRatios) {
  clsGeneralWeb engine;
  ChartEngineState& state = StateInHand(engine);
  SetScreenLayout(state.layout);
  state.histogram_summary.NoOfReadings = 37;
  for (const auto draw : {&clsGeneralWeb::ShowDetailHistWeb, &clsGeneralWeb::ShowCombDetail}) {
    RecordingCanvas canvas(12000, 9000);
    (engine.*draw)(canvas);
    EXPECT_THAT(canvas.Texts(), testing::Contains("N : 37"));
  }
  state.layout.PixelRatioX = "0";
  for (const auto draw : {&clsGeneralWeb::ShowDetailHistWeb, &clsGeneralWeb::ShowCombDetail}) {
    RecordingCanvas canvas(12000, 9000);
    (engine.*draw)(canvas);
    EXPECT_TRUE(canvas.calls().empty());
  }
  EXPECT_EQ(dialogs.Errors().size(), 2);
}

}  // namespace
}  // namespace spc
