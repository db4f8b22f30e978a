// Texts by number, so that they can be translated without changing the program.
#pragma once

#include <QString>

namespace spc {

// Chooses the texts by the keyboard's language: those of a file such as "Lang407.txt" beside the
// program, with UTF-8 lines "number=text", else those of "Lang409.txt", and the built-in English
// texts for every number that the file lacks.
void CreateLanguageComponent();

// Empty for an unknown number.
QString GetResString(int number);

struct LangMessage {
  int number = 0;
  QString prefix;
  QString suffix;
  int trailing_number = 0;
  int leading_number = 0;  // Wins over a trailing number.
  QString form;            // With `procedure`, says where an error occurred.
  QString procedure;
};

// Shows the message. A token in its text, such as "Yes/No", selects the buttons; the result is then
// "1" for OK, "2" for Cancel, "6" for Yes or "7" for No, and otherwise empty.
QString ShowLangMessage(const LangMessage& message);

}  // namespace spc
