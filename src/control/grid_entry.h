// The readings grid as a data-entry sheet: which cell may open its editor, the keys that reach the
// editor, and what an edit commits.
#pragma once

#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QKeyEvent;
class QLineEdit;

namespace spc {

enum class KeyOutcome {
  kPasses,
  kSwallowed,
  kReadingDiscarded,  // The key was refused, and so is the reading typed so far.
};

// Rows and columns count from 0, as the sheet counts them.
class GridEntryRules {
 public:
  virtual ~GridEntryRules() = default;
  virtual bool MayEdit(int row, int column) = 0;
  // An editor opened on the cell: nothing typed before it counts for it.
  virtual void EditorOpened() = 0;
  // A key that types was pressed on a cell that may not be edited.
  virtual void KeyWithoutPlace() = 0;
  // A key that would leave the editor, such as Tab or an arrow, was pressed while it holds a
  // reading not yet entered: the editor keeps the reading.
  virtual void KeyLeavesReading() = 0;
  // Whether the key, typed into the editor that holds `text`, may reach it.
  virtual KeyOutcome KeyTyped(char16_t key, const QString& text) = 0;
  // Enter on an accepted text: the editor has been closed.
  virtual void Entered(const QString& text) = 0;
  // The editor was left otherwise.
  virtual void Committed(int row, int column, const QString& text) = 0;
};

// Opens an editor only where the rules allow, filters its keys and pastes and hands its text to the
// rules instead of the cell.
class ReadingDelegate : public QStyledItemDelegate {
 public:
  ReadingDelegate(GridEntryRules& rules, QAbstractItemView& view);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 protected:
  // Of the editors and of the grid itself.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Asks the rules about `key` for the text in `line`; empties it for a reading they discard.
  KeyOutcome CheckKey(QLineEdit& line, char16_t key);
  // Keeps the reading typed so far in its editor when a key would leave it.
  bool KeepsReading(const QLineEdit& line, const QKeyEvent& event);
  void Paste(QLineEdit& line, const QString& text);
  bool PasteOnGrid();

  GridEntryRules& rules_;
  QAbstractItemView& view_;
  mutable QPointer<QLineEdit> open_editor_;
  bool checking_key_ = false;
};

}  // namespace spc
