/*
 * Paints a label's number so that it fits the width at hand, first by choosing a shorter spelling
 * and then by shrinking the type. The size hints, the choice of form and the painting all measure
 * with the same helpers, so what is reserved agrees with what is drawn. The choice is made anew at
 * each painting, and the label's own text and font stay untouched.
 */
#include "control/figure_label.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <optional>

#include "platform/canvas/chart_face.h"
#include "platform/number_text.h"

namespace spc {
namespace {

// The type shrinks in half points.
constexpr double kPointStep = 0.5;

// The number that a figure of the panel spells, in the locale's digit grouping or without.
std::optional<double> NumberOf(const QString& text) {
  // Works on a copy, since remove() changes the string. Where the comma groups digits, "12,345.5"
  // is read as 12345.5; a text that is no number gives no value.
  QString digits = text;
  return ParseNumber(digits.remove(QLocale().groupSeparator()));
}

int WidthIn(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

QFont WithPoints(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

}  // namespace

FigureLabel::FigureLabel(const QString& narrowest, const QString& widest, QWidget* parent)
    : QLabel(parent), narrowest_(narrowest), widest_(widest) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QStringList FigureLabel::Forms() const {
  QStringList forms{text()};
  if (const std::optional<double> number = NumberOf(text())) {
    const QString shortest = ShortestText(*number);
    // Added only when strictly narrower, so the last form is the narrowest one and the list is
    // never empty.
    if (WidthIn(font(), shortest) < WidthIn(font(), text())) forms.push_back(shortest);
  }
  return forms;
}

int FigureLabel::Room() const { return contentsRect().width() - 2 * margin(); }

// Each form is tried in the label's own type before the type shrinks, so a long spelling gives way
// to a short one at full size.
FigureLabel::Shown FigureLabel::ShownFigure() const {
  const QStringList forms = Forms();
  for (const QString& form : forms) {
    if (WidthIn(font(), form) <= Room()) return {form, font()};
  }
  const QString& narrowest = forms.back();
  double points = font().pointSizeF();
  while (points > kSmallestLegiblePoints &&
         WidthIn(WithPoints(font(), points), narrowest) > Room()) {
    // 11 points go to 10.5, then 10, and stop at the smallest legible size. At that size the
    // figure is returned even if it is still too wide.
    points = std::max(kSmallestLegiblePoints, points - kPointStep);
  }
  return {narrowest, WithPoints(font(), points)};
}

// As wide as the shortest form of its figure in its own type, where there is room for it.
QSize FigureLabel::sizeHint() const {
  return {std::max(WidthIn(font(), Forms().back()) + Frame(), minimumSizeHint().width()),
          QLabel::sizeHint().height()};
}

// Takes the larger of two needs: `narrowest` at full size, and the widest text at the smallest
// legible size.
QSize FigureLabel::minimumSizeHint() const {
  const QString widest = widest_.isEmpty() ? Forms().back() : widest_;
  const int width = std::max(WidthIn(font(), narrowest_),
                             WidthIn(WithPoints(font(), kSmallestLegiblePoints), widest));
  return {width + Frame(), QLabel::minimumSizeHint().height()};
}

int FigureLabel::Frame() const {
  return 2 * margin() + contentsMargins().left() + contentsMargins().right();
}

void FigureLabel::paintEvent(QPaintEvent* /*event*/) {
  const Shown shown = ShownFigure();
  QPainter painter(this);
  painter.setFont(shown.font);
  // The same area that Room() measures; if the two differed, a figure judged to fit could be cut.
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown.text, foregroundRole());
}

}  // namespace spc
