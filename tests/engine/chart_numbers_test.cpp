/*
 * Checks the engine's static helpers for numbers, colours and typed input, together with the zone
 * colours it keeps in its state. Most helpers return their result directly, while the hexadecimal
 * ones also write to the caller's variables. Refusals and failures are observed through the
 * dialogs that the sandbox records.
 */
#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "support/decimal_comma.h"
#include "support/sandbox.h"

namespace spc {
namespace {

struct DecimalsCase {
  double value;
  int decimals;
  const char* text;
};

// Runs each case at a station with a decimal point and at one with a decimal comma; WrittenAt
// turns the expected text into the form of the station under test.
class DecToStringTest : public SandboxTest, public AtEitherStation {};
AT_POINT_AND_COMMA_STATIONS(DecToStringTest);

TEST_P(DecToStringTest, PadsShortValuesAndRoundsLongOnesToEven) {
  // A value with fewer decimals than asked is padded, so 3.1 at 3 gives "3.100", but a zero left
  // by rounding is dropped, so 3.104 at 2 gives "3.1". Halves go to the even digit: 2.125 becomes
  // "2.12". With 0 decimals the point stays and thousands are not grouped.
  const DecimalsCase cases[] = {
      {3.14159, 2, "3.14"},    {3.1, 3, "3.100"}, {12.5, 0, "12."},
      {1000.5, 2, "1,000.50"}, {3.104, 2, "3.1"}, {2.125, 2, "2.12"},
      {-0.25, 1, "-0.2"},      {7, 2, "7.00"},    {1000.5, 0, "1000."},
  };
  for (const DecimalsCase& c : cases) {
    EXPECT_EQ(clsGeneralWeb::DecToString(c.value, c.decimals), WrittenAt(GetParam(), c.text))
        << c.value;
  }
}

TEST_F(SandboxTest, DecToStringReportsAValueItCannotWrite) {
  EXPECT_EQ(clsGeneralWeb::DecToString(std::numeric_limits<double>::infinity(), 2), "");
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST(Hex2Long, ReadsBlueGreenRedFromTheLastSixDigits) {
  // Seven digits: the first is dropped, and the caller's string is cut to the six that were used.
  QString text = "0A1B2C3";
  EXPECT_EQ(clsGeneralWeb::Hex2Long(text), 0xA1B2C3U);
  EXPECT_EQ(text, "A1B2C3");
  const std::pair<QString, std::uint32_t> cases[] = {
      {"FF0000", 0xFF0000}, {"", 0}, {"GG00FF", 0xFF}, {"ff", 0xFF}};
  // Copies each pair, as Hex2Long needs a string that it may change. A pair of digits that is not
  // hexadecimal counts as zero, so "GG00FF" gives 0xFF.
  for (auto [hex, colour] : cases) EXPECT_EQ(clsGeneralWeb::Hex2Long(hex), colour) << colour;
}

TEST(Hex2RGB, LeavesAPartThatIsNoHexadecimalByte) {
  QString text = "12ZZ56";
  // Three different starting values, so that the part left alone can be recognised: "ZZ" keeps
  // green at 2.
  std::uint8_t red = 1;
  std::uint8_t green = 2;
  std::uint8_t blue = 3;
  clsGeneralWeb::Hex2RGB(text, red, green, blue);
  EXPECT_EQ(red, 0x56);
  EXPECT_EQ(green, 2);
  EXPECT_EQ(blue, 0x12);
}

TEST(SetZoneColours, WhitensTheBandsForATransparentFillAndOtherwiseGivesTheDefaults) {
  clsGeneralWeb engine;
  engine.SetZoneColours(1);
  EXPECT_EQ(engine.State().bands.ThirdColor, 0xFFFFFFU);
  // Called after the white fill, so the defaults must be written anew and not merely be left from
  // the start.
  engine.SetZoneColours(0);
  const BandColours& bands = engine.State().bands;
  EXPECT_EQ(bands.FirstColor, 0x00FFFFU);
  EXPECT_EQ(bands.SecondColor, 0x80000000U);
  EXPECT_EQ(bands.ThirdColor, 0x00FF00U);
  EXPECT_EQ(bands.FourthColor, 0x6E00FFU);
}

struct KeyCase {
  int key;
  QString text;
  bool allow_negative;
  bool allow_decimals;
  bool accepted;
  QString message;
};

// Whether a key is accepted depends on the text already there: a minus needs an empty field, and a
// point needs a text without one. Key 8 is backspace. The field's name is appended to the message
// without a blank.
TEST_F(SandboxTest, NumericCheckValidationTakesOnlyKeysThatKeepANumber) {
  const KeyCase cases[] = {
      {'-', "", true, true, true, ""},
      {'-', "1", true, true, false, "Invalid value inReading"},
      {'-', "", false, true, false, "Negative values not allowed"},
      {'.', "1", true, true, true, ""},
      {'.', "1.5", true, true, false, "Invalid value inReading"},
      {'.', "1", true, false, false, "Only Integer values allowed."},
      {',', "1", true, true, false, "Only numeric values allowed"},
      {'7', "1", false, false, true, ""},
      {8, "1", false, false, true, ""},
      {'a', "", true, true, false, "Only numeric values allowed"},
  };
  for (const KeyCase& c : cases) {
    // Emptied for each case, so that the texts compared below belong to this key alone; an
    // accepted key must show nothing.
    dialogs.shown.clear();
    EXPECT_EQ(clsGeneralWeb::NumericCheckValidation(c.key, c.text, "Reading", c.allow_negative,
                                                    c.allow_decimals),
              c.accepted)
        << c.key << " after " << c.text.toStdString();
    EXPECT_EQ(dialogs.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

TEST_F(SandboxTest, TheFieldChecksSayWhyTheyRefuse) {
  EXPECT_TRUE(clsGeneralWeb::NumericCheck('.', true));
  EXPECT_FALSE(clsGeneralWeb::NumericCheck('.', false));
  EXPECT_TRUE(clsGeneralWeb::MaxLengthCheck("abcd", 5));
  EXPECT_FALSE(clsGeneralWeb::MaxLengthCheck(" abcde ", 5));
  EXPECT_TRUE(clsGeneralWeb::NullCheck("   "));
  EXPECT_FALSE(clsGeneralWeb::ValidFloat("1.5"));
  // The two boxes are those of the refused point and of the text that is too long, in that order;
  // the other calls show none.
  EXPECT_EQ(dialogs.shown.size(), 2U);
  EXPECT_EQ(dialogs.shown.back().text, "Length should not be greater than  5");
  EXPECT_EQ(dialogs.shown.front().text, "Only Integer values allowed.");
}

}  // namespace
}  // namespace spc
