// An operator at the screen: key presses and clicks that xdotool sends through the X server, as a
// keyboard and a mouse send them, while the control's event loop turns.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace spc {

// Runs `script` in bash, which knows these beside xdotool:
//   type TEXT   types TEXT at 5 ms a key;      enter   presses Enter;
//   click X Y   a left click there;            box_open   whether a message box is open;
//   answer KEY  presses KEY on the box that opens, a moment apart, until the box takes it.
// Returns what the script printed. A box left open fails the test and is closed.
QString Operate(const QString& script);

// Where a click on `widget` goes, in the screen's pixels, as "X Y".
QString At(const QWidget& widget, std::optional<QPoint> inside = std::nullopt);

// Turns the event loop until `done` holds, for at most a few seconds.
bool Eventually(const std::function<bool()>& done);

// The texts of the message boxes shown while it lives, and what each said below its text when it
// closed.
class BoxTexts : public QObject {
 public:
  BoxTexts();
  ~BoxTexts() override;
  void clear();
  QStringList texts;
  QStringList notes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace spc
