/*
 * Checks how a numbered message is found in a language catalogue, composed, shown in a box and
 * answered. The fixture writes its catalogues before calling CreateLanguageComponent, and the
 * tests call that again after each change of the keyboard's language. ShowLangMessage returns the
 * chosen button as text, or empty text if the message named no buttons.
 */
#include "shared/language.h"

#include "platform/environment.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class LanguageTest : public SandboxTest {
 protected:
  LanguageTest() {
    // The text ends where the button token begins: 105 is shown as "Go " and loses " now". Blanks
    // around the whole entry go, but the one before the token stays, as in "Save changes? ".
    WriteFile(Path("Lang409.txt"),
              "100=Delete?Yes/No\n101=  Save changes? Yes/No/Cancel  \n102=Saved\n"
              "103=Limits\n104=Check OK/Cancel\n105=Go OKOnly now\n");
    WriteFile(Path("Lang407.txt"), "102=Gespeichert\n");
    CreateLanguageComponent();
  }
};

TEST_F(LanguageTest, ATokenInTheTextChoosesTheButtonsAndIsNotShown) {
  struct Case {
    int number;
    const char* prompt;
    Buttons buttons;
    const char* result;
  };
  // The answers are used up in order, one for each case below, so both lists must keep the same
  // order. The results are the Windows button numbers: 1 OK, 2 Cancel, 6 Yes, 7 No.
  dialogs.answers = {Answer::kYes, Answer::kNo, Answer::kCancel, Answer::kCancel, Answer::kOk};
  for (const Case& c :
       {Case{100, "Delete?", Buttons::kYesNo, "6"}, Case{100, "Delete?", Buttons::kYesNo, "7"},
        Case{101, "Save changes? ", Buttons::kYesNoCancel, "2"},
        Case{104, "Check ", Buttons::kOkCancel, "2"}, Case{105, "Go ", Buttons::kOk, "1"}}) {
    dialogs.shown.clear();
    EXPECT_EQ(ShowLangMessage({.number = c.number}), c.result) << c.number;
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, c.prompt);
    EXPECT_EQ(dialogs.shown[0].buttons, c.buttons);
    EXPECT_EQ(dialogs.shown[0].icon, Icon::kQuestion);
    EXPECT_EQ(dialogs.shown[0].title, "");
  }
}

TEST_F(LanguageTest, TheTextIsComposedFromItsPieces) {
  // With both a leading and a trailing number only the leading text is added. The note on the
  // error's place needs form and procedure together. A number without a text shows an empty box,
  // and its prefix or suffix is dropped.
  const LangMessage messages[] = {
      {.number = 102, .prefix = "<", .suffix = ">"},
      {.number = 102, .prefix = "<", .suffix = ">", .trailing_number = 103},
      {.number = 102, .prefix = "<", .suffix = ">", .trailing_number = 103, .leading_number = 103},
      {.number = 102, .form = "frmChart", .procedure = "SaveReading"},
      {.number = 102, .form = "frmChart"},
      {.number = 0, .prefix = "<"},
      {.number = 5001, .suffix = ">"},
  };
  for (const LangMessage& message : messages) EXPECT_EQ(ShowLangMessage(message), "");
  std::vector<QString> texts;
  for (const Message& box : dialogs.shown) {
    EXPECT_EQ(box.buttons, Buttons::kOk);
    EXPECT_EQ(box.icon, Icon::kNone);
    texts.push_back(box.text);
  }
  EXPECT_THAT(texts, ElementsAre("<Saved>", "<Saved>Limits", "Limits<Saved>",
                                 "Saved\r\nError occur on : frmChart form of \r\n" +
                                     QString(26, u' ') + "SaveReading procedure",
                                 "Saved", "", ""));
}

TEST_F(LanguageTest, TheKeyboardsLanguageChoosesTheCatalogueAndEnglishFillsItsGaps) {
  EXPECT_EQ(GetResString(102), "Saved");
  CurrentEnvironment().keyboard_locale = "de_DE";
  CreateLanguageComponent();
  EXPECT_EQ(GetResString(102), "Gespeichert");
  // The German catalogue is not filled up from the English file written here, so 100 is empty.
  // 4419 is in neither file and still has a text.
  EXPECT_EQ(GetResString(100), "");
  EXPECT_FALSE(GetResString(4419).isEmpty());
  // No catalogue was written for French, so the English one is used.
  CurrentEnvironment().keyboard_locale = "fr_FR";
  CreateLanguageComponent();
  EXPECT_EQ(GetResString(102), "Saved");
}

}  // namespace
}  // namespace spc
