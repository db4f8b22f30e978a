#include "platform/window_handle.h"

#include <QPointer>

#include <map>

namespace spc {
namespace {

struct Receiver {
  QPointer<QObject> owner;  // Empty once the control is destroyed.
  RecordReceiver receive;
};

// Windows belong to the thread that created them.
struct Receivers {
  WindowHandle last = 0;
  std::map<WindowHandle, Receiver> by_handle;
};

Receivers& ThreadReceivers() {
  thread_local Receivers receivers;
  return receivers;
}

// Whether the handle still leads to a living control.
bool IsAttached(WindowHandle handle) {
  const auto& by_handle = ThreadReceivers().by_handle;
  const auto found = by_handle.find(handle);
  return found != by_handle.end() && !found->second.owner.isNull();
}

}  // namespace

WindowHandle AttachControl(QObject& owner, RecordReceiver receive) {
  Receivers& receivers = ThreadReceivers();
  receivers.by_handle[++receivers.last] = {&owner, std::move(receive)};
  return receivers.last;
}

void DetachControl(WindowHandle handle) { ThreadReceivers().by_handle.erase(handle); }

bool DeliverRecord(WindowHandle handle, const DataRecord& record) {
  if (!IsAttached(handle)) return false;
  // A copy, so that a receiver that closes its control ends safely.
  const RecordReceiver receive = ThreadReceivers().by_handle[handle].receive;
  receive(record);
  return true;
}

}  // namespace spc
