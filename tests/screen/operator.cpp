/*
 * Drives the shown control from a bash script while this process keeps handling events, and
 * records the message boxes that appear. Operate runs the script inside a local event loop, so the
 * keys it sends are handled before it returns. Eventually waits for effects that come later, and
 * BoxTexts listens to the whole application.
 */
#include "operator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace spc {
namespace {

// A message box is titled with the application's name; the control's window is not.
constexpr const char* kFunctions = R"(
type() { xdotool type --delay 5 "$1"; }
enter() { xdotool key Return; }
click() { xdotool mousemove "$1" "$2" click 1; }
box_open() { xdotool search --onlyvisible --name '^ControlChart$' >/dev/null 2>&1; }
answer() {
  timeout 10 xdotool search --sync --onlyvisible --name '^ControlChart$' >/dev/null || return 1
  for try in $(seq 20); do
    xdotool key "$1"
    for look in $(seq 15); do box_open || return 0; sleep 0.05; done
  done
  return 1
}
set -e
)";

// A single answer may wait 10 s for a box and then press its key 20 times at about 0.75 s each, so
// the limit must stay well above 25 s.
constexpr int kScriptTimeoutMs = 60000;

}  // namespace

QString Operate(const QString& script) {
  QProcess bash;
  QEventLoop loop;
  QObject::connect(&bash, &QProcess::finished, &loop, &QEventLoop::quit);
  // Closes a box that nobody answered, or the loop would never end.
  QObject::connect(&bash, &QProcess::finished, &bash, [] {
    // An open modal box runs its own event loop inside this one, so quitting the outer loop has no
    // effect until the box closes.
    if (QWidget* box = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a box is still open: " << qPrintable(box->property("text").toString());
      box->close();
    }
  });
  QTimer::singleShot(kScriptTimeoutMs, &bash, [&bash] { bash.kill(); });
  bash.start("bash", {"-c", kFunctions + script});
  // A process that never starts never reports that it finished, and the loop below would wait for
  // that.
  if (!bash.waitForStarted()) {
    ADD_FAILURE() << "bash does not start";
    return {};
  }
  loop.exec();
  const QString errors = QString::fromUtf8(bash.readAllStandardError());
  EXPECT_EQ(bash.exitCode(), 0) << qPrintable(script) << qPrintable(errors);
  return QString::fromUtf8(bash.readAllStandardOutput());
}

QString At(const QWidget& widget, std::optional<QPoint> inside) {
  const QPoint at = widget.mapToGlobal(inside.value_or(widget.rect().center()));
  return QString("%1 %2").arg(at.x()).arg(at.y());
}

bool Eventually(const std::function<bool()>& done) {
  constexpr int kPatienceMs = 5000;
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > kPatienceMs) return false;
    QTest::qWait(20);
  }
  return true;
}

BoxTexts::BoxTexts() { QCoreApplication::instance()->installEventFilter(this); }
BoxTexts::~BoxTexts() { QCoreApplication::instance()->removeEventFilter(this); }

void BoxTexts::clear() {
  texts.clear();
  notes.clear();
}

// The text is taken on showing and the note on hiding, because the note can change while the box
// is open. Returning false lets each event go on to its receiver.
bool BoxTexts::eventFilter(QObject* watched, QEvent* event) {
  const auto* box = qobject_cast<const QMessageBox*>(watched);
  if (box == nullptr) return false;
  if (event->type() == QEvent::Show) texts << box->text().trimmed();
  if (event->type() == QEvent::Hide) notes << box->informativeText();
  return false;
}

}  // namespace spc
