#include "control/grid_entry.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <array>

#include "platform/number_text.h"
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

// What a typed key puts into a reading. At a station whose decimal separator is a comma a point
// stands for it: a gauge that types its readings writes a point whatever the station's locale. A
// pasted point is not taken so, for a copied text may group its thousands with one.
char16_t ReadingCharacter(char16_t typed) {
  return typed == u'.' && DecimalSeparator() == u',' ? u',' : typed;
}

// Pasted text without the line break that ends a copied cell and without the blanks around it; a
// line break before or within the text stays, for the key rules to refuse.
QString WithoutCellEnd(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  qsizetype begin = 0;
  while (begin < end && text.at(begin).isSpace() && text.at(begin) != u'\r' &&
         text.at(begin) != u'\n') {
    ++begin;
  }
  return text.mid(begin, end - begin);
}

}  // namespace

ReadingDelegate::ReadingDelegate(GridEntryRules& rules, QAbstractItemView& view)
    : QStyledItemDelegate(&view), rules_(rules), view_(view) {
  view.installEventFilter(this);
}

QWidget* ReadingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
  if (!rules_.MayEdit(index.row(), index.column())) return nullptr;
  auto* editor = new QLineEdit(parent);
  editor->setObjectName("txtReadingEditor");
  editor->setFrame(false);
  editor->setAlignment(Qt::AlignCenter);
  // Text reaches a reading only through keys and the paste below, which types it key by key.
  editor->setContextMenuPolicy(Qt::NoContextMenu);
  editor->setAcceptDrops(false);
  open_editor_ = editor;
  rules_.EditorOpened();
  return editor;
}

void ReadingDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == open_editor_) open_editor_.clear();
  QStyledItemDelegate::destroyEditor(editor, index);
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

KeyOutcome ReadingDelegate::CheckKey(QLineEdit& line, char16_t key) {
  const QPointer<QLineEdit> alive(&line);
  checking_key_ = true;
  const KeyOutcome outcome = rules_.KeyTyped(key, line.text());
  checking_key_ = false;
  if (alive.isNull()) return KeyOutcome::kSwallowed;
  // Not clear(), which Undo would take back.
  if (outcome == KeyOutcome::kReadingDiscarded) line.setText(QString());
  return outcome;
}

// Tab, the arrows up and down and the page keys would close the editor and drop what it holds;
// the arrows left and right, Home and End move within it.
bool ReadingDelegate::KeepsReading(const QLineEdit& line, const QKeyEvent& event) {
  constexpr std::array kLeaving = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_PageUp,  Qt::Key_PageDown};
  if (line.text().trimmed().isEmpty() ||
      std::ranges::find(kLeaving, event.key()) == kLeaving.end()) {
    return false;
  }
  checking_key_ = true;
  rules_.KeyLeavesReading();
  checking_key_ = false;
  return true;
}

// Pasted or composed text is typed key by key: it passes the checks that typed keys pass, and a
// key that is refused refuses the reading, with the same message. Enter stays the operator's own:
// a carriage return, a line break or any other control character is no key, and is refused as a
// character that no key types. Only the line break that ends a copied cell is dropped, with the
// blanks around the text.
void ReadingDelegate::Paste(QLineEdit& line, const QString& text) {
  const QPointer<QLineEdit> alive(&line);
  for (const QChar character : WithoutCellEnd(text)) {
    const char16_t key = character.category() == QChar::Other_Control
                             ? char16_t{QChar::ReplacementCharacter}
                             : character.unicode();
    if (alive.isNull() || CheckKey(line, key) != KeyOutcome::kPasses) return;
    line.insert(QString(character));
  }
}

// A paste on the grid opens the editor where a typed key would, or is answered as a typed key is.
bool ReadingDelegate::PasteOnGrid() {
  const QString text = QGuiApplication::clipboard()->text();
  const QModelIndex index = view_.currentIndex();
  if (text.trimmed().isEmpty() || !index.isValid()) return true;
  if (!rules_.MayEdit(index.row(), index.column())) {
    rules_.KeyWithoutPlace();
    return true;
  }
  if (open_editor_.isNull()) view_.edit(index);
  if (!open_editor_.isNull()) Paste(*open_editor_, text);
  return true;
}

// The box that refuses a key takes the focus while it is open; the editor is not left for that. A
// reading cut short by a refused key is never saved: the editor is emptied.
bool ReadingDelegate::eventFilter(QObject* watched, QEvent* event) {
  const bool paste = event->type() == QEvent::KeyPress &&
                     static_cast<const QKeyEvent&>(*event).matches(QKeySequence::Paste);
  if (watched == &view_) return paste && PasteOnGrid();
  auto* line = qobject_cast<QLineEdit*>(watched);
  if (line == nullptr) return QStyledItemDelegate::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut && checking_key_) return false;
  if (paste) {
    Paste(*line, QGuiApplication::clipboard()->text());
    return true;
  }
  // A character composed from a dead key, or given by an input method, comes as its text.
  if (event->type() == QEvent::InputMethod) {
    auto& input = static_cast<QInputMethodEvent&>(*event);
    const QString committed = input.commitString();
    if (!committed.isEmpty()) {
      const QPointer<QLineEdit> alive(line);
      input.setCommitString(QString());
      Paste(*line, committed);
      if (alive.isNull()) return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }
  // The middle button pastes the selection on X11.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<const QMouseEvent&>(*event).button() == Qt::MiddleButton) {
    if (QGuiApplication::clipboard()->supportsSelection()) {
      Paste(*line, QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    if (KeepsReading(*line, static_cast<const QKeyEvent&>(*event))) return true;
    if (const std::optional<char16_t> typed = TypedKey(static_cast<const QKeyEvent&>(*event))) {
      const char16_t key = ReadingCharacter(*typed);
      const QPointer<QLineEdit> alive(line);
      if (CheckKey(*line, key) != KeyOutcome::kPasses) return true;
      if (key == kEnterKey && !alive.isNull()) {
        // At once, not on a later turn of the event loop: the keys typed next go to the grid
        // after the reading is saved, not into this editor.
        const QString text = line->text();
        Q_EMIT closeEditor(line, NoHint);
        rules_.Entered(text);
        return true;
      }
      if (key != *typed) {
        line->insert(QString(QChar(key)));
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace spc
