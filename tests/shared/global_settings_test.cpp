/*
 * Checks that LoadOptionFlags takes its flags from the user's settings.ini and that Globals()
 * gives each thread its own settings. Flags are therefore loaded and read on the same thread here.
 */
#include "shared/global_settings.h"

#include <thread>

#include "support/sandbox.h"

namespace spc {
namespace {

using GlobalSettingsTest = SandboxTest;

// Pointers to members let one loop read each flag from whatever object Globals() returns. A flag
// left out of this list is not checked for being off by default.
bool GlobalSettings::*const kOptionFlags[] = {
    &GlobalSettings::ComponentNumbering,       &GlobalSettings::SkipCycleCheck,
    &GlobalSettings::PlcStringCheck,           &GlobalSettings::SampleFrequencyCheck,
    &GlobalSettings::AcceptOutOfLimitReadings, &GlobalSettings::SignalThroughComPort,
    &GlobalSettings::CustomerLogFolder,        &GlobalSettings::ListenersOff,
    &GlobalSettings::StoredLimitsOptionA,      &GlobalSettings::StoredLimitsOptionB,
    &GlobalSettings::QuenbyCommonFile,         &GlobalSettings::ComponentNoo,
};

TEST_F(GlobalSettingsTest, OptionFlagsAreOffUnlessTheUsersSettingsSwitchThemOn) {
  LoadOptionFlags();
  for (bool GlobalSettings::*flag : kOptionFlags) EXPECT_FALSE(Globals().*flag);

  // The values 1, Y and true switch a flag on. "yes please" does not, so a value that merely
  // begins like a yes is not enough.
  WriteFile(Path("settings.ini"),
            "[Options]\nComponentNumbering=1\nAcceptOutOfLimitReadings=Y\nListenersOff=true\n"
            "SkipCycleCheck=0\nPlcStringCheck=yes please\nComponentNoo=1\nQuenbyCommonFile=Y\n");
  LoadOptionFlags();
  EXPECT_TRUE(Globals().ComponentNumbering);
  EXPECT_TRUE(Globals().AcceptOutOfLimitReadings);
  EXPECT_TRUE(Globals().ListenersOff);
  EXPECT_TRUE(Globals().QuenbyCommonFile);
  EXPECT_FALSE(Globals().SkipCycleCheck);
  EXPECT_FALSE(Globals().PlcStringCheck);
  // Only the host sets this one.
  EXPECT_FALSE(Globals().ComponentNoo);
}

TEST_F(GlobalSettingsTest, EachThreadHasItsOwnSettings) {
  Globals().DatabaseKind = "ORACLE";
  Globals().JobSerialNo = 12;
  // Starts as "unset" so that the empty kind read by the new thread can be told from a thread that
  // assigned nothing.
  QString kind_elsewhere = "unset";
  std::thread([&] { kind_elsewhere = Globals().DatabaseKind; }).join();
  EXPECT_EQ(kind_elsewhere, "");
  EXPECT_EQ(Globals().JobSerialNo, 12);
}

}  // namespace
}  // namespace spc
