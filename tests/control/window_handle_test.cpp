/*
 * Follows a record from DeliverRecord through a handle to the callback given to AttachControl, and
 * checks that delivery reports false once the control is destroyed or detached.
 */
#include "control/window_handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace spc {
namespace {

TEST(WindowHandleTest, RecordsReachOnlyALiveAttachedControl) {
  QStringList received;
  auto control = std::make_unique<QObject>();
  const WindowHandle handle =
      AttachControl(*control, [&](const QString& record) { received << record; });
  EXPECT_TRUE(DeliverRecord(handle, "first"));

  control.reset();
  EXPECT_FALSE(DeliverRecord(handle, "after destruction"));

  QObject other;
  const WindowHandle detached = AttachControl(other, [&](const QString& r) { received << r; });
  // The first control is gone, yet its handle value must not come back, or an old handle would
  // reach the new control.
  EXPECT_NE(detached, handle);
  DetachControl(detached);
  DetachControl(detached);  // A second detach finds nothing.
  EXPECT_FALSE(DeliverRecord(detached, "after closing"));
  EXPECT_EQ(received, QStringList{"first"});
}

}  // namespace
}  // namespace spc
