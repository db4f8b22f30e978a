/*
 * Checks the filter between the keyboard and a reading's editor. ValidateReadings gets the key,
 * the text so far and the decimal separator in force, and returns whether the key passes, a
 * message, and whether a commit may follow. A character key is judged together with the text it
 * would be added to, and Enter by the whole text that is already there.
 */
#include "entry/key_validation.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace spc {
namespace {

struct KeyCase {
  const char* name;
  char16_t key;
  const char* text;
  char16_t separator;
  bool accepted;
  // Empty where the key passes, and also where it is refused in silence.
  const char* message;
  // Left out by the cases in which no commit follows; an accepted Enter sets it.
  bool arms_commit = false;
};

class KeyValidationTest : public SandboxTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyValidationTest, PassesOnlyKeysThatCanMakeANumber) {
  const KeyCase& c = GetParam();
  const KeyVerdict verdict = ValidateReadings(c.key, QString::fromUtf8(c.text), QChar(c.separator));
  EXPECT_EQ(verdict.accepted, c.accepted);
  EXPECT_EQ(verdict.message, QString::fromUtf8(c.message));
  EXPECT_EQ(verdict.arms_commit, c.arms_commit);
}

// Text without a separator takes 10 digits, text with one 16 characters, the new key included:
// 1234567890 takes no eleventh digit, while 12345.678901234 has 15 characters and takes one more.
// Backspace shortens the text and so passes at the limit. A minus after a digit is refused. Enter
// adds nothing to the length, so it refuses 11 digits that are already in the editor, and it stays
// silent on an empty text or a lone sign.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyValidationTest,
    testing::Values(
        KeyCase{"MinusInAnEmptyEditor", u'-', "", u'.', true, ""},
        KeyCase{"MinusAfterADigit", u'-', "1", u'.', false, " Invalid value in  Readings"},
        KeyCase{"PointAfterDigits", u'.', "12", u'.', true, ""},
        KeyCase{"SecondPoint", u'.', "12.5", u'.', false, " Invalid value in  Readings"},
        KeyCase{"CommaUnderAPoint", u',', "12", u'.', false, "Only numeric values allowed"},
        KeyCase{"CommaUnderAComma", u',', "12", u',', true, ""},
        KeyCase{"PointUnderAComma", u'.', "12", u',', false, "Only numeric values allowed"},
        KeyCase{"Plus", u'+', "", u'.', false, "Only numeric values allowed"},
        KeyCase{"Letter", u'a', "1", u'.', false, "Only numeric values allowed"},
        KeyCase{"BackspaceAtTheLimit", kBackspaceKey, "1234567890", u'.', true, ""},
        KeyCase{"EleventhDigit", u'1', "1234567890", u'.', false,
                " Length should not be greater than 10"},
        KeyCase{"SixteenthWithAPoint", u'1', "12345.678901234", u'.', true, ""},
        KeyCase{"SeventeenthWithAPoint", u'1', "12345.6789012345", u'.', false,
                " Length should not be greater than 16"},
        KeyCase{"TwelfthWithACommaSeparator", u'1', "12345,67890", u',', true, ""},
        KeyCase{"SeventeenthWithACommaSeparator", u'1', "12345,6789012345", u',', false,
                " Length should not be greater than 16"},
        KeyCase{"EnterOnNothing", kEnterKey, "", u'.', false, ""},
        KeyCase{"EnterOnALoneSign", kEnterKey, "-", u'.', false, ""},
        KeyCase{"EnterOnANumber", kEnterKey, "12.5", u'.', true, "", true},
        // Text that did not come key by key: Enter takes it only as the keys would have.
        KeyCase{"EnterOnAnExponent", kEnterKey, "21e30", u'.', false,
                "Only numeric values allowed"},
        KeyCase{"EnterOnAPlus", kEnterKey, "+5", u'.', false, "Only numeric values allowed"},
        KeyCase{"EnterOnATrailingBlank", kEnterKey, "25.0 ", u'.', false,
                "Only numeric values allowed"},
        KeyCase{"EnterOnALetter", kEnterKey, "25.0x1", u'.', false, "Only numeric values allowed"},
        KeyCase{"EnterOnALineBreak", kEnterKey, "25\r5", u'.', false,
                "Only numeric values allowed"},
        KeyCase{"EnterOnAPointUnderAComma", kEnterKey, "25.004", u',', false,
                "Only numeric values allowed"},
        KeyCase{"EnterOnALateMinus", kEnterKey, "25-1", u'.', false, " Invalid value in  Readings"},
        KeyCase{"EnterOnTwoPoints", kEnterKey, "2.5.1", u'.', false, " Invalid value in  Readings"},
        KeyCase{"EnterOnElevenDigits", kEnterKey, "12345678901", u'.', false,
                " Length should not be greater than 10"},
        KeyCase{"EnterOnSeventeenWithAPoint", kEnterKey, "25.00312345678901", u'.', false,
                " Length should not be greater than 16"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace spc
