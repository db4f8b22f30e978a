// The timers of a control, fired by the test at the moment it chooses.
#pragma once

#include <memory>

class QObject;

namespace spc {

// One timeout of the timer named `name` among the children of `owner`, when it runs. Throws when
// there is no such timer.
void FireTimer(const QObject& owner, const char* name);

// While it lives, the timer named `name` among the children of `owner` runs out only when the test
// fires it, however slow the run. Throws when there is no such timer.
class HeldTimer {
 public:
  HeldTimer(const QObject& owner, const char* name);
  HeldTimer(const HeldTimer&) = delete;
  HeldTimer& operator=(const HeldTimer&) = delete;
  ~HeldTimer();

 private:
  std::unique_ptr<QObject> filter_;
};

}  // namespace spc
