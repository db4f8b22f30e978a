#pragma once

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "platform/dialogs.h"

namespace spc {

// Dialogs that record what they were asked and answer from a script. When the script has run out
// they answer OK or Yes, and cancel an input box. A dialog inside a transaction fails the test.
class ScriptedDialogs : public Dialogs {
 public:
  Answer Show(const Message& message) override;
  std::optional<QString> Ask(const TextPrompt& prompt) override;

  // The trimmed texts of all message boxes, and of the error boxes alone.
  QStringList Texts() const;
  // The first line of each, which a question about a point is asked on; the point is named below.
  QStringList FirstLines() const;
  QStringList Errors() const;

  std::deque<Answer> answers;
  std::deque<std::optional<QString>> typed;
  // What happens elsewhere while a box is open.
  std::function<void()> while_open;

  std::vector<Message> shown;
  std::vector<TextPrompt> prompts;

 private:
  template <typename Reply>
  Reply Open(std::deque<Reply>& script, Reply otherwise);
};

}  // namespace spc
