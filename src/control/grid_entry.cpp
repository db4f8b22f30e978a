#include "control/grid_entry.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "entry/key_validation.h"

namespace spc {
namespace {

// The character that a key press types, as the key validation knows it; none for keys that type
// nothing, such as the arrows, Tab and Escape.
std::optional<char16_t> TypedKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kEnterKey;
  if (event.key() == Qt::Key_Backspace) return kBackspaceKey;
  const QString text = event.text();
  if (text.size() != 1 || text.front().isNull() ||
      text.front().category() == QChar::Other_Control) {
    return std::nullopt;
  }
  return text.front().unicode();
}

}  // namespace

ReadingDelegate::ReadingDelegate(GridEntryRules& rules, QObject* parent)
    : QStyledItemDelegate(parent), rules_(rules) {}

QWidget* ReadingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
  if (!rules_.MayEdit(index.row(), index.column())) return nullptr;
  auto* editor = new QLineEdit(parent);
  editor->setObjectName("txtReadingEditor");
  editor->setFrame(false);
  editor->setAlignment(Qt::AlignCenter);
  return editor;
}

// The editor starts empty: a cell that may be edited shows no reading, or a 0.
void ReadingDelegate::setEditorData(QWidget*, const QModelIndex&) const {}

void ReadingDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                   const QModelIndex& index) const {
  rules_.Committed(index.row(), index.column(), static_cast<QLineEdit*>(editor)->text());
}

// The grid hands a typed key here before it opens an editor for it.
bool ReadingDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() == QEvent::KeyPress && TypedKey(static_cast<const QKeyEvent&>(*event)) &&
      !rules_.MayEdit(index.row(), index.column())) {
    rules_.KeyWithoutPlace();
    return true;
  }
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// The box that refuses a key takes the focus while it is open; the editor is not left for that. A
// reading cut short by a refused key is never saved: the editor is emptied.
bool ReadingDelegate::eventFilter(QObject* editor, QEvent* event) {
  if (event->type() == QEvent::FocusOut && checking_key_) return false;
  if (event->type() == QEvent::KeyPress) {
    const auto& key_event = static_cast<const QKeyEvent&>(*event);
    if (const std::optional<char16_t> key = TypedKey(key_event)) {
      auto& line = *static_cast<QLineEdit*>(editor);
      checking_key_ = true;
      const KeyOutcome outcome = rules_.KeyTyped(*key, line.text());
      checking_key_ = false;
      if (outcome == KeyOutcome::kReadingDiscarded) line.clear();
      if (outcome != KeyOutcome::kPasses) return true;
      if (*key == kEnterKey) {
        // At once, not on a later turn of the event loop: the keys typed next go to the grid
        // after the reading is saved, not into this editor.
        const QString text = line.text();
        Q_EMIT closeEditor(&line, NoHint);
        rules_.Entered(text);
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace spc
