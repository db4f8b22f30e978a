/*
 * Checks how the engine's setters fill its state, and that the state belongs to one engine.
 * Setters are called on a clsGeneralWeb and the outcome is read through State(); where a test
 * plays the host, it writes through StateInHand instead. Choosing a job and parameter also reaches
 * the global settings.
 */
#include "engine/chart_engine_state.h"

#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "control/state_in_hand.h"
#include "support/sandbox.h"

namespace spc {
namespace {

TEST_F(SandboxTest, TheJobAndParameterOfTheChartBecomeTheThreadsSelection) {
  // Starts with several codes to show that choosing one replaces the whole list.
  Globals().ParameterCodes = "P1,P2,P3";
  clsGeneralWeb engine;
  engine.SetJobSerialNo(42);
  engine.SetPartParaCode("P2");
  EXPECT_EQ(Globals().JobSerialNo, 42);
  EXPECT_EQ(Globals().ParameterCodes, "P2");
  EXPECT_EQ(engine.State().job.PartParaCode, "P2");
}

TEST(ChartEngineState, HeaderTextsAndKeysAreKeptApart) {
  clsGeneralWeb engine;
  // The order of calls matters. The process key set last replaces the key but not the header text,
  // while SetMachineDesc, called last, also overwrites the machine key.
  engine.SetProcessDesc("TURN");
  engine.SetProcessCodeFromChart("GRIND");
  engine.SetMachineNoFromChart("M2");
  engine.SetMachineDesc("M1");
  const ChartJob& job = engine.State().job;
  EXPECT_EQ(job.ProcessCode, "GRIND");
  EXPECT_EQ(job.ProcessHeader, "TURN");
  EXPECT_EQ(job.MachineNo, "M1");
}

TEST_F(SandboxTest, NumbersKeptAsTextFollowTheLocale) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  clsGeneralWeb engine;
  engine.SetUSLValue(10.25);
  // The number must be written with the digits of a float: widened to double, 0.1F would read
  // 0.10000000149.
  engine.SetIncrementValue(0.1F);
  EXPECT_EQ(engine.State().limits.USLValue, "10,25");
  EXPECT_EQ(engine.State().histogram.IncrementValue, "0,1");
}

TEST(ChartEngineState, ANewEngineStartsEmptyAndItsTextRoutinesKeepTheirOwnState) {
  clsGeneralWeb engine;
  // A reference to the live state, so the font change made further down is seen through it.
  const ChartEngineState& state = engine.State();
  EXPECT_FALSE(state.modes.NoReadingTaken);
  EXPECT_EQ(state.layout.LabelReading, "");
  EXPECT_EQ(state.upper_hover.Slot(0), nullptr);
  engine.VariableForFont(6, 3, 900, 900, 700, 2, false, false);
  EXPECT_EQ(state.font.escapement, 900);
  EXPECT_EQ(state.auxiliary.font.escapement, 0);
}

// The normality panel's switches belong to the engine that the host set them on.
TEST(ChartEngineState, EachEngineKeepsTheNormalityItemsItsHostShows) {
  clsGeneralWeb shown;
  clsGeneralWeb other;
  StoredOnly& display = StateInHand(shown).stored;
  display.ChiSqrDisplay = 1;
  display.ConfLevelDisplay = 1;
  // The one switch left at 0 among ones would show up if it were mixed up with a neighbour.
  display.DegFreeDisplay = 0;
  display.RsltDisplay = 1;
  display.NoteDisplay = 1;
  const StoredOnly& kept = shown.State().stored;
  EXPECT_EQ(std::vector({kept.ChiSqrDisplay, kept.ConfLevelDisplay, kept.DegFreeDisplay,
                         kept.RsltDisplay, kept.NoteDisplay}),
            std::vector({1, 1, 0, 1, 1}));
  EXPECT_EQ(other.State().stored.ChiSqrDisplay, 0);
}

}  // namespace
}  // namespace spc
