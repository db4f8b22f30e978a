// The engine's readout of a clicked point, on the hover tables that a drawing leaves.
#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "control/point_readout.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class EngineReadoutTest : public DatabaseTest {
 protected:
  // Three readings of one sample share its date and time; they are plotted 1000 twips apart.
  EngineReadoutTest() {
    job.Parameter({{"SampleSize", 3}}).Sample({10.1, 10.2, 10.3});
    StateInHand(engine).job.JobSerialNo = 1;
    HoverSlot& slot = StateInHand(engine).upper_hover.Reset(0, 4);
    for (int point = 0; point < 3; ++point) {
      slot[point] = {.box = HoverBox::Around(1000.0 * (point + 1), 500),
                     .label = "10." + QString::number(point + 1),
                     .sample_no = point + 1};
    }
  }

  Readout Click(double x, int shift = 0) {
    return engine.CanvasMouseMoveWeb(0, x, 500, "P", "XCHT", "frmMeasurement", dates, times, shift,
                                     {});
  }

  JobFixture job;
  clsGeneralWeb engine;
  const std::vector<QDate> dates = std::vector<QDate>(3, QDate(2026, 3, 2));
  const std::vector<QTime> times = std::vector<QTime>(3, QTime(8, 0));
};

TEST_F(EngineReadoutTest, TheThirdPointOfOneTimeIsTheThirdReadingOfThatTime) {
  const Readout readout = Click(3000);
  EXPECT_EQ(readout.text, "Reading No. : 3\r\n    Reading : 10.3    Operator : ");
  const ClickedPoint& clicked = engine.State().clicked;
  EXPECT_EQ(clicked.SampleNoAddMenu, 1);
  EXPECT_EQ(clicked.ReadingNumber, 3);
  EXPECT_EQ(clicked.ReadingDate, "02-Mar-2026");
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(EngineReadoutTest, AMissOrTheEdgeOfABoxShowsNothing) {
  for (const double x : {1500.0, 2100.0, 1900.0}) EXPECT_TRUE(Click(x).text.isEmpty()) << x;
  // Shift over a reading without machine events shows nothing either.
  EXPECT_TRUE(Click(1000, 1).text.isEmpty());
}

TEST_F(EngineReadoutTest, TheUpperBoundOfASlotIsItsLastRecord) {
  EXPECT_EQ(engine.UBoundYPosG(0), 3);
  EXPECT_EQ(engine.UBoundYPosG(6), std::nullopt);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
