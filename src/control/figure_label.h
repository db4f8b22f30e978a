// A figure of the statistics panels, right-aligned beside its name.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace spc {

// A figure wider than its label is never cut, which would leave other digits in sight: it shows
// in the shortest form of the same number, "2.1E+31" for a reading of 2.1e31 given with four
// decimals, and in a smaller type when even that is too wide. Its text stays as it was set.
class FigureLabel : public QLabel {
 public:
  // The label is always wide enough for `narrowest` in its own type, and for `widest` in the
  // smallest legible type; without `widest`, for the shortest form of what it holds in that type.
  explicit FigureLabel(const QString& narrowest, const QString& widest = {},
                       QWidget* parent = nullptr);

  struct Shown {
    QString text;
    QFont font;
  };
  // What the label shows at its present width.
  Shown ShownFigure() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The text as it was set and, when it is a number, that number's shortest form, narrowest last.
  QStringList Forms() const;
  int Room() const;
  int Frame() const;  // Beside the room for the text.

  QString narrowest_;
  QString widest_;
};

}  // namespace spc
