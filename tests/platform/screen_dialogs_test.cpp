// Message boxes on the screen, answered by keys as they arrive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "platform/dialogs.h"

namespace spc {
namespace {

void Press(Qt::Key key) {
  if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, key);
}

// A key typed on as the box opens, as a gauge types, answers nothing; Enter typed once the
// keyboard was still takes the default, which declines a question.
TEST(ScreenDialogsTest, TakeNoKeyTypedAsTheyOpenAndDeclineAQuestionOnEnter) {
  constexpr int kLaterMs = 800;
  const struct {
    Buttons buttons;
    Answer answer;
  } cases[] = {{Buttons::kYesNo, Answer::kNo}, {Buttons::kOk, Answer::kOk}};
  const std::shared_ptr<Dialogs> dialogs = MakeScreenDialogs();
  for (const auto& c : cases) {
    QTimer::singleShot(0, [] {
      Press(Qt::Key_Y);
      Press(Qt::Key_Return);
    });
    QTimer::singleShot(kLaterMs, [] { Press(Qt::Key_Return); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(dialogs->Show({.text = "Accept?", .buttons = c.buttons}), c.answer);
    EXPECT_GE(clock.elapsed(), kLaterMs);
  }
}

}  // namespace
}  // namespace spc
