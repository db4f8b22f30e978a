#include "support/grid_typing.h"

#include <QCoreApplication>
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

}  // namespace spc
