#include "control/markup.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>

#include "platform/error.h"
#include "shared/reporting.h"
#include "control/control_screen.h"

namespace spc {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr QSize kCommentSize(2400 / kTwipsPerPixel, 1200 / kTwipsPerPixel);
constexpr int kCommentStep = 100 / kTwipsPerPixel + 1;  // 100 twips, to the next pixel.
// The grid puts a comment box this far under its top, wherever the circle was.
constexpr int kBelowGridTop = 1500 / kTwipsPerPixel;
constexpr int kToolbarMargin = 8;

struct ToolButton {
  const char* key;
  const char* text;
  const char* tip;
};
constexpr std::array kToolButtons = {ToolButton{"Mark", "Mark", "Marking"},
                                     ToolButton{"Comment", "Comment", "Add Comment"},
                                     ToolButton{"Exit", "Exit", "Exit from Marking && Comment"}};

bool LeftHeld(const QMouseEvent& mouse) { return (mouse.buttons() & Qt::LeftButton) != 0; }

bool IsClick(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick;
}

// A press, move or release of the mouse, with its place on `control`.
struct Drag {
  QEvent::Type type;
  Qt::MouseButton button;
  QPoint at;
};

std::optional<Drag> DragOf(const QEvent& event, const QWidget& control) {
  const auto type = event.type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return std::nullopt;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  return Drag{type, mouse.button(), control.mapFromGlobal(mouse.globalPosition().toPoint())};
}

}  // namespace

Markup::Markup(QWidget& control, ControlScreen& screen) : control_(control), screen_(screen) {
  FraTlb = new QFrame(&control);
  FraTlb->setObjectName("FraTlb");
  FraTlb->setFrameShape(QFrame::Panel);
  FraTlb->setFrameShadow(QFrame::Raised);
  FraTlb->setAutoFillBackground(true);
  FraTlb->setCursor(Qt::SizeAllCursor);
  TlbComment = new QToolBar(FraTlb);
  TlbComment->setObjectName("TlbComment");
  for (const ToolButton& button : kToolButtons) {
    QAction* action = TlbComment->addAction(button.text);
    action->setObjectName(button.key);
    action->setToolTip(button.tip);
    const QString key = button.key;
    QObject::connect(action, &QAction::triggered, this, [this, key] { Act(key); });
  }
  auto* frame = new QHBoxLayout(FraTlb);
  frame->setContentsMargins(6, 4, 4, 4);
  frame->addWidget(TlbComment);
  FraTlb->hide();
  FraTlb->installEventFilter(this);
  TlbComment->installEventFilter(this);

  ShpAnalysis = new MarkLayer(*screen.fraStatistics, "ShpAnalysis");
  // Over the grid's frame, not its sheet, so that the circles stay where they were drawn.
  ShpGrid = new MarkLayer(*screen.grdReading, "ShpGrid");
  screen.fraStatistics->installEventFilter(this);
  for (QWidget* child : screen.fraStatistics->findChildren<QWidget*>()) {
    child->installEventFilter(this);
  }
  screen.grdReading->viewport()->installEventFilter(this);
}

void Markup::Open() {
  // The texts grow with the control, so the toolbar is sized to them as it opens.
  FraTlb->adjustSize();
  const QPoint chart_corner = screen_.chart->mapTo(&control_, screen_.chart->rect().topRight());
  FraTlb->move(chart_corner.x() - FraTlb->width() - kToolbarMargin,
               chart_corner.y() + kToolbarMargin);
  FraTlb->show();
  FraTlb->raise();
}

bool Markup::OwnsClick(Qt::MouseButton button, bool buttons_shown) const {
  return Active() && button == (buttons_shown ? Qt::LeftButton : Qt::RightButton);
}

void Markup::Clear() {
  for (QPlainTextEdit* box : txtComment) box->deleteLater();
  txtComment.clear();
  ShpAnalysis->Clear();
  ShpGrid->Clear();
}

void Markup::Act(const QString& key) {
  if (key == "Mark") {
    drawing_ = true;
  } else if (key == "Comment") {
    commenting_ = true;
    AddComment();
  } else if (key == "Exit") {
    drawing_ = false;
    commenting_ = false;
    FraTlb->hide();
  }
}

void Markup::AddComment() {
  auto* box = new QPlainTextEdit(&control_);
  box->setObjectName(QString("txtComment%1").arg(txtComment.size() + 1));
  // At the last circle, but never out of sight.
  const QPoint corner(
      std::clamp(mark_position_.x(), 0, std::max(0, control_.width() - kCommentSize.width())),
      std::clamp(mark_position_.y(), 0, std::max(0, control_.height() - kCommentSize.height())));
  box->setGeometry(QRect(corner, kCommentSize));
  box->viewport()->installEventFilter(this);
  box->installEventFilter(this);
  txtComment.push_back(box);
  box->show();
  box->raise();
  FraTlb->raise();
  // Ready for the comment to be typed.
  box->setFocus();
}

// The one circle routine of the panels that can be marked.
void Markup::Mark(MarkLayer& layer, QPoint spot, CommentPlace place) {
  layer.Add(spot);
  const QPoint on_control = layer.mapTo(&control_, spot);
  mark_position_ = on_control;
  if (place == CommentPlace::kBelowGridTop) {
    mark_position_.setY(screen_.grdReading->mapTo(&control_, QPoint()).y() + kBelowGridTop);
  }
}

bool Markup::MarkOnMove(QObject* watched, QEvent* event) {
  if (!drawing_) return false;
  auto& widget = static_cast<QWidget&>(*watched);
  const bool grid = &widget == screen_.grdReading->viewport();
  // A press that starts a circle on the grid leaves its cursor on the next reading.
  if (grid && IsClick(event->type())) return true;
  if (event->type() != QEvent::MouseMove) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  if (!LeftHeld(mouse)) return false;
  MarkLayer& layer = grid ? *ShpGrid : *ShpAnalysis;
  Mark(layer, layer.mapFromGlobal(widget.mapToGlobal(mouse.position().toPoint())),
       grid ? CommentPlace::kBelowGridTop : CommentPlace::kAtCircle);
  return true;
}

bool Markup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FraTlb || watched == TlbComment) return DragToolbar(event);
  for (QPlainTextEdit* box : txtComment) {
    if (watched == box->viewport()) return MoveComment(*box, event);
    if (watched == box && event->type() == QEvent::KeyPress) {
      SizeComment(*box, static_cast<QKeyEvent*>(event)->key());
      return false;
    }
  }
  return MarkOnMove(watched, event);
}

// The toolbar follows the mouse and stays where it is dropped on the statistics panel, a chart
// canvas or the grid; dropped anywhere else it goes back.
bool Markup::DragToolbar(QEvent* event) {
  const std::optional<Drag> drag = DragOf(*event, control_);
  if (!drag) return false;
  const auto [type, button, at] = *drag;
  if (type == QEvent::MouseButtonPress) {
    if (button != Qt::LeftButton) return false;
    toolbar_home_ = FraTlb->pos();
    toolbar_grip_ = at - FraTlb->pos();
    return false;
  }
  if (!toolbar_grip_) return false;
  if (type == QEvent::MouseMove) {
    FraTlb->move(at - *toolbar_grip_);
    return true;
  }
  toolbar_grip_.reset();
  FraTlb->move(toolbar_home_);
  for (QWidget* target :
       {static_cast<QWidget*>(screen_.fraStatistics), static_cast<QWidget*>(screen_.chart),
        static_cast<QWidget*>(screen_.histogram), static_cast<QWidget*>(screen_.grdReading)}) {
    const QRect area(target->mapTo(&control_, QPoint()), target->size());
    if (target->isVisible() && area.contains(at)) {
      FraTlb->move(at);
      break;
    }
  }
  FraTlb->raise();
  return false;
}

// A comment box moves with the mouse as a window dragged by its caption.
bool Markup::MoveComment(QPlainTextEdit& box, QEvent* event) {
  const std::optional<Drag> drag = DragOf(*event, control_);
  if (!drag) return false;
  const auto [type, button, at] = *drag;
  if (type == QEvent::MouseButtonPress) {
    comment_grip_ = at - box.pos();
    box.setFocus();
    box.raise();
  } else if (type == QEvent::MouseMove && comment_grip_) {
    box.move(at - *comment_grip_);
  } else if (type == QEvent::MouseButtonRelease) {
    comment_grip_.reset();
  }
  return true;
}

// The arrow keys and Enter size a box; the key still reaches the box.
void Markup::SizeComment(QPlainTextEdit& box, int key) {
  QSize size = box.size();
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter: size.rheight() += kCommentStep; break;
    case Qt::Key_Up: size.rheight() -= kCommentStep; break;
    case Qt::Key_Right: size.rwidth() += kCommentStep; break;
    case Qt::Key_Left: size.rwidth() -= kCommentStep; break;
    default: return;
  }
  Reporting("txtComment_KeyDown()", [&] {
    if (size.width() < 0 || size.height() < 0) {
      throw Error(ErrorNumber::kInvalidArgument, "Invalid property value");
    }
    box.resize(size);
  });
}

}  // namespace spc
