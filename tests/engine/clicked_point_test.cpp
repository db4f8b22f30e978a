/*
 * Checks what a mouse click on a chart leaves in the engine's clicked point. CanvasMouseDown looks
 * for the click among the hover boxes of the slot, takes the sample number from the point found
 * and reads the value out of its label text. The fixture fills one slot and presets the clicked
 * point, so each test can tell fields that were set, cleared or left alone.
 */
#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "support/sandbox.h"

namespace spc {
namespace {

constexpr int kSlot = 1;

class ClickTest : public SandboxTest {
 protected:
  ClickTest() {
    // Two points whose boxes overlap, after one record that the window passed over.
    HoverSlot& points = state().upper_hover.Reset(kSlot, 4);
    points[1] = {.box = HoverBox::Around(1000, 2000),
                 .label = "12.5\r\n    Date : 05-Mar-2024\r\n    Time : 02:05:09 PM",
                 .sample_no = 26};
    points[2] = {.box = HoverBox::Around(1150, 2000), .label = "9.75\r\n", .sample_no = 27};
    // Values that no click here produces, so a field still holding them was not touched.
    state().clicked = {.SampleNoMouseDn = 3, .ReadingMouseDn = 4, .TypeP = "old", .IndexP = 5};
    state().layout.CurrentChart = "XBARR";
  }
  ChartEngineState& state() { return engine.State(); }
  const ClickedPoint& clicked() { return state().clicked; }
  void Click(double x, double y, const QString& chart_code = "XBARR",
             const QString& form = "frmMeasurement", int slot = kSlot) {
    engine.CanvasMouseDown(slot, x, y, chart_code, form);
  }

  clsGeneralWeb engine;
};

TEST_F(ClickTest, FindsThePointAndReadsItsValueFromTheLabel) {
  Click(1000, 2050);
  EXPECT_EQ(clicked().SampleNoMouseDn, 26);
  EXPECT_EQ(clicked().ReadingMouseDn, 12.5);
  EXPECT_EQ(clicked().TypeP, "Avg");
  EXPECT_EQ(clicked().IndexP, 1);
  // Where the boxes overlap the point nearer the click wins, the earlier one halfway between.
  Click(1075, 2000);
  EXPECT_EQ(clicked().IndexP, 1);
  Click(1080, 2000);
  EXPECT_EQ(clicked().IndexP, 2);
  Click(1070, 2060);
  EXPECT_EQ(clicked().IndexP, 1);
  Click(1199, 2000);
  EXPECT_EQ(clicked().SampleNoMouseDn, 27);
  EXPECT_EQ(clicked().ReadingMouseDn, 9.75);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClickTest, AMissClearsTheSampleAndTheReadingOnly) {
  for (const QPointF edge :
       {QPointF(900, 2000), QPointF(1000, 1900), QPointF(1250, 2000), QPointF(1000, 2100)}) {
    Click(edge.x(), edge.y());
    EXPECT_EQ(clicked().SampleNoMouseDn, 0) << edge.x() << "," << edge.y();
    EXPECT_EQ(clicked().ReadingMouseDn, 0);
    EXPECT_EQ(clicked().TypeP, "old");
    EXPECT_EQ(clicked().IndexP, 5);
  }
}

TEST_F(ClickTest, ASlotThatNoChartFilledIsAPlainMiss) {
  Click(1000, 2000, "XBARR", "frmMeasurement", 4);
  EXPECT_EQ(clicked().SampleNoMouseDn, 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClickTest, LeavesEverythingAsItWasOnAHistogramOrAfterAnError) {
  Click(1000, 2000, "hist");
  EXPECT_EQ(clicked().SampleNoMouseDn, 3);
  // Slot 6 is an error, whereas the unfilled slot 4 is a miss: an error keeps the old sample
  // number, a miss clears it.
  Click(1000, 2000, "XBARR", "frmMeasurement", 6);
  EXPECT_EQ(clicked().SampleNoMouseDn, 3);
  // A label without a number fails the whole click, so even the sample number, which was known, is
  // not taken over.
  state().upper_hover.Slot(kSlot)->at(1).label = "-\r\n";
  Click(1000, 2000);
  EXPECT_EQ(clicked().SampleNoMouseDn, 3);
  EXPECT_EQ(clicked().ReadingMouseDn, 4);
  EXPECT_EQ(clicked().TypeP, "old");
  EXPECT_EQ(dialogs.Errors().size(), 2);
}

TEST_F(ClickTest, ReadsTheValueAfterTheCaptionOfAnIndividualsChart) {
  // The chart kept in the layout decides how the label is read: Click still passes "XBARR" here,
  // yet the value is found after the caption.
  state().layout.CurrentChart = "xcht";
  state().upper_hover.Slot(kSlot)->at(1).label = "Reading : 10.25 \r\nBatch : 7";
  Click(1000, 2000);
  EXPECT_EQ(clicked().ReadingMouseDn, 10.25);
  // The compact label has no second line.
  state().upper_hover.Slot(kSlot)->at(1).label = "Reading : 1.2";
  Click(1000, 2000);
  EXPECT_EQ(clicked().ReadingMouseDn, 1.2);
}

TEST_F(ClickTest, OtherFormsGetTheSampleButNoGroupOrIndex) {
  Click(1000, 2000, "XBARR", "frmOther");
  EXPECT_EQ(clicked().SampleNoMouseDn, 26);
  EXPECT_EQ(clicked().TypeP, "old");
  EXPECT_EQ(clicked().IndexP, 5);
}

}  // namespace
}  // namespace spc
