/*
 * Drives the control as a user would: it sets the control's properties to show a job, then sends
 * key presses to its grid.
 */
#include "support/control_on_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace spc {

void ShowFixtureJob(OcxControlChart& chart, const QString& connection_string,
                    const QString& calling_form) {
  chart.resize(1280, 800);
  chart.show();
  chart.SetConnString(connection_string);
  chart.SetJobSerialNo(1);
  chart.SetParameterCodes("P");
  chart.SetFilterCount(20);
  if (!calling_form.isEmpty()) chart.SetCallingForm(calling_form);
  chart.SetVisibleButton(true);
  chart.SetDatabase("SQLITE");
}

void TypeReading(QTableWidget& grid, int row) {
  grid.setCurrentCell(row, grid.columnCount() - 1);
  // The first key goes to the grid and the rest to its editor: "1" and then "0.05" make 10.05.
  QTest::keyClick(&grid, '1');
  auto* editor = grid.findChild<QLineEdit*>("txtReadingEditor");
  QTest::keyClicks(editor, "0.05");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
}

}  // namespace spc
