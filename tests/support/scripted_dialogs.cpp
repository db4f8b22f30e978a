/*
 * Show and Ask first record the request and then pass the matching script to Open, which takes the
 * next reply or the fallback.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "platform/database/connection.h"
#include "shared/global_settings.h"

namespace spc {

template <typename Reply>
Reply ScriptedDialogs::Open(std::deque<Reply>& script, Reply otherwise) {
  EXPECT_FALSE(Globals().Connection && Globals().Connection->InTransaction())
      << "A transaction is open across a dialog";
  // Runs before the script is looked at, so an answer that it queues can serve this same box.
  if (while_open) while_open();
  if (script.empty()) return otherwise;
  Reply reply = script.front();
  script.pop_front();
  return reply;
}

Answer ScriptedDialogs::Show(const Message& message) {
  shown.push_back(message);
  // A box with only an OK button gets an empty script of its own, so it uses up none of the queued
  // answers.
  std::deque<Answer> no_choice;
  if (message.buttons == Buttons::kOk) return Open(no_choice, Answer::kOk);
  return Open(answers, message.buttons == Buttons::kOkCancel ? Answer::kOk : Answer::kYes);
}

std::optional<QString> ScriptedDialogs::Ask(const TextPrompt& prompt) {
  prompts.push_back(prompt);
  return Open(typed, std::optional<QString>());
}

QStringList ScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Message& message : shown) texts << message.text.trimmed();
  return texts;
}

QStringList ScriptedDialogs::FirstLines() const {
  QStringList lines;
  // Texts has already trimmed each message, so leading blank lines do not count as the first line.
  for (const QString& text : Texts()) lines << text.section(u'\n', 0, 0);
  return lines;
}

QStringList ScriptedDialogs::Errors() const {
  QStringList texts;
  for (const Message& message : shown) {
    if (message.title == u"Error") texts << message.text.trimmed();
  }
  return texts;
}

}  // namespace spc
