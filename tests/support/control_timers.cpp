/*
 * Lets a test decide when a named QTimer times out. The filter drops timer events that the event
 * loop delivers, and FireTimer raises a thread-local flag while it sends its own event, which the
 * filter then lets through.
 */
#include "support/control_timers.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <stdexcept>
#include <string>

namespace spc {
namespace {

thread_local bool test_fires = false;

QTimer& TimerOf(const QObject& owner, const char* name) {
  auto* timer = owner.findChild<QTimer*>(name);
  if (timer == nullptr) throw std::runtime_error(std::string("no timer ") + name);
  return *timer;
}

// Swallows the timeouts that the event loop delivers; lets those that the test fires through.
class TimeoutFilter : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::Timer && !test_fires;
  }
};

}  // namespace

void FireTimer(const QObject& owner, const char* name) {
  QTimer& timer = TimerOf(owner, name);
  if (!timer.isActive()) return;
  // QTimer ignores a timer event that carries another id, so the event takes the timer's own.
  QTimerEvent event(timer.timerId());
  test_fires = true;
  QCoreApplication::sendEvent(&timer, &event);
  test_fires = false;
}

HeldTimer::HeldTimer(const QObject& owner, const char* name)
    : filter_(std::make_unique<TimeoutFilter>()) {
  TimerOf(owner, name).installEventFilter(filter_.get());
}

// Defined here because the header only forward-declares QObject, which must be complete to be
// deleted. Destroying the filter also detaches it from the timer.
HeldTimer::~HeldTimer() = default;

}  // namespace spc
