/*
 * Feeds readings through UpdateReadingCounts into a pre-control engine and checks what
 * ValidateSetting and ValidateRun make of the zone counts. The engine carries the state between
 * calls: counts pile up from one Count to the next until a run judged for adjustment clears them.
 * PanelLog keeps the panel calls as text in the order they were made, so a test can clear it to
 * check a later judgement on its own.
 */
#include "charts/precontrol/zone_judgements.h"

#include "pre_control_scene.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZoneJudgementsTest : public SandboxTest {
 protected:
  void Count(const std::vector<double>& readings) {
    for (const double reading : readings) UpdateReadingCounts(engine, reading);
  }

  // With limits 10 and 20, a reading of 15 counts as green, 11 and 19 count as yellow, and 21 lies
  // beyond the upper limit.
  ChartEngineState engine = PreControlEngine("B", 10, 20);
  PanelLog panel;
};

TEST_F(ZoneJudgementsTest, FiveGreensApproveASettingWithOrWithoutAPanel) {
  Count({15, 15, 15, 15, 15});
  EXPECT_TRUE(ValidateSetting(engine, nullptr, false));
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_EQ(engine.pre_control.GreenCount, 5);

  EXPECT_TRUE(ValidateSetting(engine, &panel, false));
  EXPECT_THAT(panel.calls, ElementsAre("size 555 x 525", "Setting Approved", "show"));
  panel.calls.clear();
  // With true as the third argument the panel is not even sized, while the verdict still comes
  // back. An approval leaves the counts alone, so the same five greens approve three times.
  EXPECT_TRUE(ValidateSetting(engine, &panel, true));
  EXPECT_THAT(panel.calls, IsEmpty());
}

TEST_F(ZoneJudgementsTest, ASettingWithoutAJudgementKeepsItsLastOutcome) {
  engine.pre_control.SettingApproved = true;
  // Four greens are one short. The false that follows means undecided, so the earlier approval has
  // to survive it; the 21 below is what withdraws it.
  Count({15, 15, 15, 15});
  EXPECT_FALSE(ValidateSetting(engine, &panel, false));
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_THAT(panel.calls, ElementsAre("size 555 x 525"));

  Count({21});
  EXPECT_FALSE(ValidateSetting(engine, &panel, false));
  EXPECT_FALSE(engine.pre_control.SettingApproved);
  EXPECT_EQ(panel.calls.back(), "Stop");
}

TEST_F(ZoneJudgementsTest, ARunWithTwoYellowsIsAdjustedAndItsCountsStartAgain) {
  Count({11, 11, 19, 15});
  EXPECT_EQ(engine.pre_control.YellowCount, 3);
  EXPECT_EQ(ValidateRun(engine, &panel), false);
  EXPECT_THAT(panel.calls, ElementsAre("size 555 x 525", "show", "Adjust the process"));
  EXPECT_TRUE(engine.pre_control.SettingApproved);
  EXPECT_EQ(engine.pre_control.YellowCount + engine.pre_control.GreenCount, 0);

  // One yellow alone decides nothing and keeps its count; in reading entry the panel stays hidden.
  engine.modes.ReadingMode = true;
  panel.calls.clear();
  Count({11});
  EXPECT_EQ(ValidateRun(engine, &panel), std::nullopt);
  EXPECT_EQ(engine.pre_control.YellowCount, 1);
  // The kept yellow and this green together let the run continue.
  Count({15});
  EXPECT_EQ(ValidateRun(engine, &panel), true);
  EXPECT_THAT(panel.calls, ElementsAre("size 555 x 525", "size 555 x 525", "Continue"));
}

TEST_F(ZoneJudgementsTest, AParameterOfUnknownSidesCountsNothing) {
  engine.limits.OneSideInd = "b";
  Count({15, 25});
  const PreControlZoneCounts& counts = engine.pre_control;
  EXPECT_EQ(counts.RedCount + counts.YellowCount + counts.GreenCount, 0);
}

}  // namespace
}  // namespace spc
