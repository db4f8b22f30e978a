// Message and input boxes. Their texts are always plain text. A message box on the screen takes
// no key that was typed while it opened, nor any key of a reading, and shows what such keys typed.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace spc {

enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class Icon { kNone, kInformation, kQuestion, kWarning, kCritical };
enum class Answer { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

struct Message {
  QString text;
  QString title;  // Empty for the application's title.
  Buttons buttons = Buttons::kOk;
  Icon icon = Icon::kNone;
  std::optional<Answer> default_answer;  // Otherwise No, or Cancel, of a question.
};

struct TextPrompt {
  QString text;
  QString title;
  QString initial;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer Show(const Message& message) = 0;
  // Nothing when the user cancels, which is not the same as an empty answer.
  virtual std::optional<QString> Ask(const TextPrompt& prompt) = 0;
};

// Modal boxes on the screen. In a program without widgets, messages go to the log and are declined.
std::shared_ptr<Dialogs> MakeScreenDialogs();

// Through the dialogs of the current environment.
Answer ShowMessage(const Message& message);
std::optional<QString> AskForText(const TextPrompt& prompt);

// Whether a message or input box of this thread is open. Its event loop runs whatever comes in the
// meantime: timers, records of the instruments, calls of the host.
bool BoxOpen();
// How many boxes this thread has opened: where the count moves across a call, a box ran its event
// loop in between.
int BoxesOpened();

// Whether the user answers Yes to a Yes/No question.
bool Confirm(const QString& question, const QString& title = {});

}  // namespace spc
