// Red Lining: a floating toolbar that can be dropped on a panel, red circles drawn with the mouse
// over the statistics panel and the grid, and comment boxes that the user places and sizes.
#pragma once

#include <QAction>
#include <QFrame>
#include <QObject>
#include <QPlainTextEdit>
#include <QToolBar>

#include <vector>

#include "control/mark_layer.h"

namespace spc {

struct ControlScreen;

class Markup : public QObject {
 public:
  Markup(QWidget& control, ControlScreen& screen);

  // Opens the toolbar at its place over the chart.
  void Open();
  // Whether a click on a chart canvas with `button` belongs to the markup and not to the chart:
  // while marking or commenting, the left button when the host shows the control's buttons and
  // the right one otherwise.
  bool OwnsClick(Qt::MouseButton button, bool buttons_shown) const;
  bool Active() const { return drawing_ || commenting_; }
  // Removes every circle and comment box, as a new job is shown.
  void Clear();

  QFrame* FraTlb;
  QToolBar* TlbComment;
  MarkLayer* ShpAnalysis;
  MarkLayer* ShpGrid;
  std::vector<QPlainTextEdit*> txtComment;  // In the order they were added.

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where a panel puts the next comment box after a circle at `spot` (control coordinates).
  enum class CommentPlace { kAtCircle, kBelowGridTop };
  void Mark(MarkLayer& layer, QPoint spot, CommentPlace place);
  bool MarkOnMove(QObject* watched, QEvent* event);
  void Act(const QString& key);
  void AddComment();
  bool DragToolbar(QEvent* event);
  bool MoveComment(QPlainTextEdit& box, QEvent* event);
  void SizeComment(QPlainTextEdit& box, int key);

  QWidget& control_;
  ControlScreen& screen_;
  bool drawing_ = false;
  bool commenting_ = false;
  QPoint mark_position_;  // In the control's coordinates; where the next comment box goes.
  std::optional<QPoint> toolbar_grip_;
  QPoint toolbar_home_;
  std::optional<QPoint> comment_grip_;
};

}  // namespace spc
