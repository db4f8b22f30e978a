#include "support/grid_typing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

namespace spc {

QLineEdit* CellEditor(QTableWidget& grid) { return grid.findChild<QLineEdit*>("txtReadingEditor"); }

void Settle() {
  for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TypeIntoGrid(QTableWidget& grid, const QString& text) {
  QTest::keyClick(&grid, text.front().toLatin1());
  if (QLineEdit* editor = CellEditor(grid)) {
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
  }
  Settle();
  if (QLineEdit* editor = CellEditor(grid)) {
    QTest::keyClick(editor, Qt::Key_Escape);
    Settle();
  }
}

void PasteIntoGrid(QTableWidget& grid, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
  Settle();
  QLineEdit* editor = CellEditor(grid);
  ASSERT_NE(editor, nullptr) << "the paste opened no editor";
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
}

void ComposeIntoEditor(QTableWidget& grid, const QString& text) {
  QLineEdit* editor = CellEditor(grid);
  ASSERT_NE(editor, nullptr) << "no editor is open";
  QInputMethodEvent composed;
  composed.setCommitString(text);
  QApplication::sendEvent(editor, &composed);
  Settle();
}

namespace {

// A key as the window system hands it on: to the widget that has the focus when it arrives.
void Deliver(QChar key) {
  const bool enter = key == u'\n';
  const auto code = enter ? Qt::Key_Return : static_cast<Qt::Key>(key.toUpper().unicode());
  const QString text = enter ? QString("\r") : QString(key);
  // The press may close the widget that took it.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget takes the keys";
    QKeyEvent event(type, code, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &event);
  }
}

}  // namespace

void TypeAtPace(const QString& keys, int pause_ms) {
  QElapsedTimer clock;
  clock.start();
  qsizetype next = 0;
  while (next < keys.size()) {
    // The keys typed while the last turn ran come in one after the other, as the window system
    // queued them.
    const qint64 due = pause_ms > 0 ? clock.elapsed() / pause_ms : keys.size();
    while (next < keys.size() && next <= due) Deliver(keys[next++]);
    QCoreApplication::processEvents();
  }
  Settle();
}

}  // namespace spc
