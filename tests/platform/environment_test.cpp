/*
 * Overrides fields of CurrentEnvironment and checks what the query functions make of them,
 * including what they fall back on when a field is empty.
 */
#include "platform/environment.h"

#include "support/sandbox.h"

namespace spc {
namespace {

using EnvironmentTest = SandboxTest;

TEST_F(EnvironmentTest, TheStationNameIsCutToFifteenCharacters) {
  CurrentEnvironment().computer_name = "INSPECTION-BAY-SOUTH";
  EXPECT_EQ(GetLocalComputerName(), "INSPECTION-BAY-");
  // With no name set, the machine's own is used; it differs between machines, so its length and
  // lack of a domain are checked instead of its text.
  CurrentEnvironment().computer_name.clear();
  const QString own = GetLocalComputerName();
  EXPECT_FALSE(own.isEmpty());
  EXPECT_LE(own.size(), 15);
  EXPECT_FALSE(own.contains(u'.'));
}

TEST_F(EnvironmentTest, FoldersEndWithASlash) {
  CurrentEnvironment().temp_folder = "/var/tmp";
  EXPECT_EQ(GetTempFolderPath(), "/var/tmp/");
  CurrentEnvironment().temp_folder.clear();
  EXPECT_TRUE(GetTempFolderPath().endsWith(u'/'));
  EXPECT_TRUE(GetProgramFolderPath().endsWith(u'/'));
}

TEST_F(EnvironmentTest, TheKeyboardsLanguageIsFourHexadecimalDigits) {
  struct Case {
    const char* locale;
    const char* id;
  };
  // The country may be ignored: en_GB gives 0409, the identifier of American English.
  for (const Case& c : {Case{"en_GB", "0409"}, Case{"de_AT", "0407"}, Case{"fr_FR", "040C"},
                        Case{"zh_CN", "0804"}}) {
    CurrentEnvironment().keyboard_locale = c.locale;
    EXPECT_EQ(GetKeyboardLangId(), c.id) << c.locale;
  }
}

TEST_F(EnvironmentTest, TheClockIsReplaceable) {
  EXPECT_EQ(Now(), now);
  // Now reads the replaced clock at the call, so 90 seconds after 14:05:09 is 14:06:39.
  now = now.addSecs(90);
  EXPECT_EQ(Now(), QDateTime(QDate(2026, 3, 5), QTime(14, 6, 39)));
}

}  // namespace
}  // namespace spc
