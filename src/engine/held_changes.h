// Changes that arrive while an action of their owner is under way, such as a host's call while
// the action's question is open: they wait for the action's end and then run in their order, so
// that the action finishes for the job and the settings it began with.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace spc {

class HeldChanges {
 public:
  // Lets a change through once nothing outside the owner holds it, such as a control's action.
  using Gate = std::function<void(std::function<void()>)>;

  HeldChanges() = default;
  explicit HeldChanges(Gate gate) : gate_(std::move(gate)) {}

  // At once while the gate lets it through, no action is under way and nothing waits.
  void WhenFree(std::function<void()> change);

  // Changes wait while one lives; the last to end runs them.
  class Action {
   public:
    explicit Action(HeldChanges& owner) : owner_(owner) { ++owner_.actions_; }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    ~Action();

   private:
    HeldChanges& owner_;
  };

 private:
  void Hold(std::function<void()> change);

  Gate gate_;
  int actions_ = 0;
  std::deque<std::function<void()>> waiting_;
};

}  // namespace spc
