#include "support/control_timers.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <stdexcept>
#include <string>

namespace spc {

void FireTimer(const QObject& owner, const char* name) {
  auto* timer = owner.findChild<QTimer*>(name);
  if (timer == nullptr) throw std::runtime_error(std::string("no timer ") + name);
  if (!timer->isActive()) return;
  QTimerEvent event(timer->timerId());
  QCoreApplication::sendEvent(timer, &event);
}

}  // namespace spc
