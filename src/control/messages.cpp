/*
 * Swaps the environment's dialogs for ones that print to standard error and answer at once, so
 * that no message waits for a user. A count of what was printed can be read back on the same
 * thread.
 */
#include "controlchart/messages.h"

#include <cstdio>

#include "platform/environment.h"

namespace spc {
namespace {

class StandardErrorDialogs : public Dialogs {
 public:
  Answer Show(const Message& message) override {
    ++sent;
    const QString title = message.title.isEmpty() ? QString("ControlChart") : message.title;
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(message.text));
    // The caller's default wins; otherwise Yes where the buttons offer it, else OK.
    return message.default_answer.value_or(FirstAnswer(message.buttons));
  }
  std::optional<QString> Ask(const TextPrompt& prompt) override {
    ++sent;
    std::fprintf(stderr, "%s\n", qUtf8Printable(prompt.text));
    return std::nullopt;
  }

  int sent = 0;

 private:
  static Answer FirstAnswer(Buttons buttons) {
    return buttons == Buttons::kYesNo || buttons == Buttons::kYesNoCancel ? Answer::kYes
                                                                          : Answer::kOk;
  }
};

// Held weakly, so the count does not keep replaced dialogs alive; once they are gone it reads 0.
std::weak_ptr<StandardErrorDialogs>& Installed() {
  thread_local std::weak_ptr<StandardErrorDialogs> installed;
  return installed;
}

}  // namespace

void SendMessagesToStandardError() {
  auto dialogs = std::make_shared<StandardErrorDialogs>();
  // Must come before the move below, which empties the local pointer.
  Installed() = dialogs;
  CurrentEnvironment().dialogs = std::move(dialogs);
}

int MessagesSentToStandardError() {
  const std::shared_ptr<StandardErrorDialogs> dialogs = Installed().lock();
  return dialogs ? dialogs->sent : 0;
}

}  // namespace spc
