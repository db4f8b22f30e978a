/*
 * Queues changes behind running actions; a gate, where set, comes first, and the last Action to
 * end drains the queue.
 */
#include "engine/held_changes.h"

#include <utility>

namespace spc {

void HeldChanges::WhenFree(std::function<void()> change) {
  if (!gate_) return Hold(std::move(change));
  gate_([this, change = std::move(change)]() mutable { Hold(std::move(change)); });
}

void HeldChanges::Hold(std::function<void()> change) {
  if (actions_ == 0 && waiting_.empty()) {
    change();
    return;
  }
  waiting_.push_back(std::move(change));
}

HeldChanges::Action::~Action() {
  if (--owner_.actions_ > 0) return;
  while (!owner_.waiting_.empty() && owner_.actions_ == 0) {
    // Taken off before it runs, because an Action inside the change drains the queue too and would
    // run it again.
    const std::function<void()> change = std::move(owner_.waiting_.front());
    owner_.waiting_.pop_front();
    change();
  }
}

}  // namespace spc
