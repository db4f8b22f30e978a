#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStringList>
#include <QThread>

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

const QString kNotTaken = QStringLiteral("Typed while this box was open, and not taken: ");

bool IsClick(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A key that readings are typed with. No box has a button that such a key presses, so it was
// meant for the field where the operator, or a gauge that types, thinks the keys go.
bool TypesReading(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return true;
  const QString text = key.text();
  return text.size() == 1 &&
         (text.front().isDigit() || QStringView(u".,-+").contains(text.front()));
}

// Keys typed while a box opens were meant for the field they were typed into, as a gauge or a quick
// operator types on: the box takes a key only once the keyboard has been still for a moment since
// it opened, and never a key that readings are typed with, so that they answer nothing. What such
// keys typed is shown on the box, so that a reading typed blind is known to be lost and is typed
// again. A click answers at once.
class TypedAheadGuard : public QObject {
 public:
  explicit TypedAheadGuard(QMessageBox& box) : box_(box) {
    keyboard_still_.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  TypedAheadGuard(const TypedAheadGuard&) = delete;
  TypedAheadGuard& operator=(const TypedAheadGuard&) = delete;
  ~TypedAheadGuard() override { QCoreApplication::instance()->removeEventFilter(this); }

  // Until the box is shown, the keys and clicks already on their way to the screen are taken here
  // and answer nothing; an open box would leave the window system to drop them unseen.
  void TakeInputOnItsWay() {
    QCoreApplication::processEvents();
    opening_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (opening_ && IsClick(type)) return true;
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
      return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || (!opening_ && widget->window() != &box_)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The Enter that ends a reading typed here is that reading's, however long after it comes.
    const bool ends_typed = IsEnter(key) && !not_taken_.isEmpty() && !not_taken_.back().isEmpty();
    if (!opening_ && keyboard_still_.elapsed() >= kStillMs && !TypesReading(key) && !ends_typed) {
      return false;
    }
    if (type == QEvent::KeyPress) {
      keyboard_still_.restart();
      ShowNotTaken(key);
    }
    // An accepted override keeps a button's letter from pressing it as a shortcut.
    event->accept();
    return true;
  }

 private:
  // Enter ends what was typed; Backspace takes back a character.
  void ShowNotTaken(const QKeyEvent& key) {
    if (not_taken_.isEmpty()) not_taken_.append(QString());
    if (IsEnter(key)) {
      if (!not_taken_.back().isEmpty()) not_taken_.append(QString());
      return;
    }
    if (key.key() == Qt::Key_Backspace) {
      not_taken_.back().chop(1);
    } else if (key.text().size() == 1 && key.text().front().isPrint()) {
      not_taken_.back() += key.text();
    } else {
      return;
    }
    QStringList shown = not_taken_;
    shown.removeAll(QString());
    box_.setInformativeText(shown.isEmpty() ? QString() : kNotTaken + shown.join("; "));
    box_.setTextFormat(Qt::PlainText);
  }

  static constexpr qint64 kStillMs = 500;
  QMessageBox& box_;
  QElapsedTimer keyboard_still_;  // Since the box opened, or since the last key it did not take.
  QStringList not_taken_;         // Each Enter starts a new one.
  bool opening_ = true;
};

// Keys typed before the box has the keyboard would go to the window that it blocks, and be lost
// unseen: they wait until it has it, for a while.
void AwaitKeyboard(const QWidget& box) {
  constexpr qint64 kPatienceMs = 1000;
  QElapsedTimer waited;
  waited.start();
  while (QGuiApplication::focusWindow() != box.windowHandle() && waited.elapsed() < kPatienceMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(5);
  }
}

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
    TypedAheadGuard guard(box);
    guard.TakeInputOnItsWay();
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    AwaitKeyboard(box);
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    if (box.isVisible()) answered.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const auto& [answer, button] : kAnswerButtons) {
      if (pressed == button) return answer;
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

int& OpenBoxCount() {
  thread_local int open = 0;
  return open;
}

int& OpenedBoxCount() {
  thread_local int opened = 0;
  return opened;
}

// Counts the box as open while `show` runs.
template <typename Show>
auto WhileOpen(Show show) {
  ++OpenBoxCount();
  ++OpenedBoxCount();
  const auto closed = qScopeGuard([] { --OpenBoxCount(); });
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

bool BoxOpen() { return OpenBoxCount() > 0; }

int BoxesOpened() { return OpenedBoxCount(); }

bool Confirm(const QString& question, const QString& title) {
  return ShowMessage({question, title, Buttons::kYesNo, Icon::kQuestion}) == Answer::kYes;
}

}  // namespace spc
