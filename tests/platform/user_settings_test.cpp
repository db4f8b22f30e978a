/*
 * Saves settings and reads them back by name and section, then checks that a failed save is
 * thrown.
 */
#include "platform/user_settings.h"

#include "platform/environment.h"
#include "platform/error.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using UserSettingsTest = SandboxTest;

TEST_F(UserSettingsTest, AValueIsKeptPerSectionAndAbsentOnesAreEmpty) {
  // Without a section the value goes under Startup, so the same name in Other does not overwrite
  // it.
  SaveSetting("DefaultChartForSampling", "XBARS");
  SaveSetting("DefaultChartForSampling", "HIST", "Other");
  EXPECT_EQ(GetSetting("DefaultChartForSampling"), "XBARS");
  EXPECT_EQ(GetSetting("DefaultChartForSampling", "Other"), "HIST");
  EXPECT_EQ(GetSetting("DefaultChartFor100PerCent"), "");
  EXPECT_TRUE(ReadFile(Path("settings.ini")).contains("[Startup]"));
}

TEST_F(UserSettingsTest, AValueThatCannotBeStoredIsAnError) {
  // A plain file stands where the path needs a folder, so the settings file cannot be created
  // there.
  WriteFile(Path("blocker"), "");
  CurrentEnvironment().settings_file = Path("blocker/settings.ini");
  EXPECT_THROW(SaveSetting("GraphFillStyle", "1"), Error);
}

}  // namespace
}  // namespace spc
