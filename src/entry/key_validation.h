// The keys that a reading may be typed with, judged before each reaches the grid's cell editor.
#pragma once

#include <QString>

namespace spc {

inline constexpr char16_t kEnterKey = 13;
inline constexpr char16_t kBackspaceKey = 8;

struct KeyVerdict {
  bool accepted = false;
  QString message;           // For the operator; empty when a key is refused silently.
  bool arms_commit = false;  // Enter on a usable number: the edit may be saved.
};

// `text` is what the editor holds before the key. Only digits, one leading minus, one
// `decimal_separator` (a point or a comma), Backspace and Enter pass, and a text stops growing at
// 10 characters, or at 16 once it holds its separator. Enter takes only a number that these keys
// could have typed, and refuses any other text with the message of the first key that would not
// pass.
KeyVerdict ValidateReadings(char16_t key, const QString& text, QChar decimal_separator);

}  // namespace spc
