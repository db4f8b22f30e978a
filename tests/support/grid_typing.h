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

// Pastes `text` from the clipboard with Ctrl+V on the grid's current cell and presses Enter in the
// editor that the paste opened.
void PasteIntoGrid(QTableWidget& grid, const QString& text);

// Gives the open cell editor `text` as an input method does, or the keyboard for a character
// composed from a dead key.
void ComposeIntoEditor(QTableWidget& grid, const QString& text);

// Types `keys` as a keyboard does, `pause_ms` apart, "\n" as Enter: each key goes to the widget
// that has the focus when it arrives, and the keys typed while the control is busy arrive together,
// before what the control posted meanwhile runs. With a pause of 0 every key arrives before the
// control takes a turn of its event loop.
void TypeAtPace(const QString& keys, int pause_ms);

}  // namespace spc
