// Keys typed into the control's readings grid, as an operator types them.
#pragma once

#include <QLineEdit>
#include <QTableWidget>

namespace spc {

// The grid's open cell editor, if any.
QLineEdit* CellEditor(QTableWidget& grid);

// Runs the posted events by which the editor commits after Enter and the control saves after the
// commit.
void Settle();

// Types `text` into the current cell and presses Enter; closes an editor that Enter left open with
// Escape.
void TypeIntoGrid(QTableWidget& grid, const QString& text);

}  // namespace spc
