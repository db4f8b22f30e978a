/*
 * Checks that a record sent to a handle reaches its control's callback only while the control is
 * alive and attached.
 */
#include "platform/window_handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace spc {
namespace {

TEST(WindowHandleTest, RecordsReachOnlyALiveAttachedControl) {
  QStringList received;
  auto control = std::make_unique<QObject>();
  const WindowHandle handle =
      AttachControl(*control, [&](const DataRecord& record) { received << record.PortNo; });
  EXPECT_TRUE(DeliverRecord(handle, {.PortNo = "first"}));

  // Destroying the control is enough to end delivery, with no call to DetachControl.
  control.reset();
  EXPECT_FALSE(DeliverRecord(handle, {.PortNo = "after destruction"}));

  QObject other;
  const WindowHandle detached =
      AttachControl(other, [&](const DataRecord& r) { received << r.PortNo; });
  // The first control is gone by now, yet its handle is not given out again.
  EXPECT_NE(detached, handle);
  DetachControl(detached);
  DetachControl(detached);  // A second detach finds nothing.
  EXPECT_FALSE(DeliverRecord(detached, {.PortNo = "after closing"}));
  EXPECT_EQ(received, QStringList{"first"});
}

}  // namespace
}  // namespace spc
