/*
 * Keeps a list of circle centres and paints them on a transparent child widget that covers its
 * panel. The layer is visible only while it holds marks.
 */
#include "control/mark_layer.h"

#include <QEvent>
#include <QPainter>

namespace spc {
namespace {

// A circle of 30 twips with a border of 2 pixels, in pure red.
constexpr int kCircle = 2;
constexpr int kBorder = 2;
const QColor kMarkColour(255, 0, 0);

}  // namespace

MarkLayer::MarkLayer(QWidget& panel, const char* name) : QWidget(&panel) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(panel.rect());
  // Resizes of the panel arrive through this filter, which keeps the layer's coordinates equal to
  // the panel's.
  panel.installEventFilter(this);
  hide();
}

void MarkLayer::Add(QPoint centre) {
  marks_.push_back(centre);
  show();
  raise();
  // A layer already visible is not repainted by show, so the new circle needs this request.
  update();
}

void MarkLayer::Clear() {
  marks_.clear();
  hide();
}

bool MarkLayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
  return QWidget::eventFilter(watched, event);
}

void MarkLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kMarkColour, kBorder));
  painter.setBrush(Qt::NoBrush);
  for (const QPoint& mark : marks_) painter.drawEllipse(mark, kCircle, kCircle);
}

}  // namespace spc
