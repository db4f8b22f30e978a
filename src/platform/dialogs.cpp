#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>

#include <array>
#include <utility>

#include "platform/environment.h"

namespace spc {
namespace {

constexpr std::array<std::pair<Answer, QMessageBox::StandardButton>, 4> kAnswerButtons = {{
    {Answer::kOk, QMessageBox::Ok},
    {Answer::kCancel, QMessageBox::Cancel},
    {Answer::kYes, QMessageBox::Yes},
    {Answer::kNo, QMessageBox::No},
}};

QMessageBox::StandardButtons ToQt(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::kYesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::kYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::kOk: break;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::kInformation: return QMessageBox::Information;
    case Icon::kQuestion: return QMessageBox::Question;
    case Icon::kWarning: return QMessageBox::Warning;
    case Icon::kCritical: return QMessageBox::Critical;
    case Icon::kNone: break;
  }
  return QMessageBox::NoIcon;
}

// What a box answers when nobody presses a button.
Answer Declined(Buttons buttons) {
  if (buttons == Buttons::kOk) return Answer::kOk;
  return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
}

// Keys typed while a box opens were meant for the field they were typed into, as a gauge or a quick
// operator types on: the box takes a key only once the keyboard has been still for a moment since
// it opened, and refuses the others without a word, so that they answer nothing. A click answers
// at once.
class TypedAheadGuard : public QObject {
 public:
  explicit TypedAheadGuard(const QWidget& box) : box_(box) {
    still_.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  TypedAheadGuard(const TypedAheadGuard&) = delete;
  TypedAheadGuard& operator=(const TypedAheadGuard&) = delete;
  ~TypedAheadGuard() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
      return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &box_ || still_.elapsed() >= kStillMs) {
      return false;
    }
    if (type == QEvent::KeyPress) still_.restart();
    // An accepted override keeps a button's letter from pressing it as a shortcut.
    event->accept();
    return true;
  }

 private:
  static constexpr qint64 kStillMs = 500;
  const QWidget& box_;
  QElapsedTimer still_;
};

bool HasWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QString TitleOr(const QString& title) { return title.isEmpty() ? "ControlChart" : title; }

class ScreenDialogs : public Dialogs {
 public:
  Answer Show(const Message& message) override {
    if (!HasWidgets()) {
      qWarning().noquote() << message.text.trimmed();
      return Declined(message.buttons);
    }
    QMessageBox box(ToQt(message.icon), TitleOr(message.title), message.text, ToQt(message.buttons),
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Enter on a question declines it unless the caller chose otherwise.
    const Answer default_answer = message.default_answer.value_or(Declined(message.buttons));
    for (const auto& [answer, button] : kAnswerButtons) {
      if (default_answer == answer) box.setDefaultButton(button);
    }
    const TypedAheadGuard guard(box);
    const int pressed = box.exec();
    for (const auto& [answer, button] : kAnswerButtons) {
      if (pressed == static_cast<int>(button)) return answer;
    }
    return Declined(message.buttons);
  }

  std::optional<QString> Ask(const TextPrompt& prompt) override {
    if (!HasWidgets()) return std::nullopt;
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(TitleOr(prompt.title));
    box.setLabelText(prompt.text);
    box.setTextValue(prompt.initial);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
  }
};

int& OpenBoxes() {
  thread_local int open = 0;
  return open;
}

// Counts the box as open while `show` runs.
template <typename Show>
auto WhileOpen(Show show) {
  ++OpenBoxes();
  const auto closed = qScopeGuard([] { --OpenBoxes(); });
  return show();
}

}  // namespace

std::shared_ptr<Dialogs> MakeScreenDialogs() { return std::make_shared<ScreenDialogs>(); }

Answer ShowMessage(const Message& message) {
  return WhileOpen([&] { return CurrentEnvironment().dialogs->Show(message); });
}

std::optional<QString> AskForText(const TextPrompt& prompt) {
  return WhileOpen([&] { return CurrentEnvironment().dialogs->Ask(prompt); });
}

bool BoxOpen() { return OpenBoxes() > 0; }

bool Confirm(const QString& question, const QString& title) {
  return ShowMessage({question, title, Buttons::kYesNo, Icon::kQuestion}) == Answer::kYes;
}

}  // namespace spc
