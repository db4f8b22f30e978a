#include <gtest/gtest.h>

#include <QApplication>

// On the display that the caller gives, with the window system's own events.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
