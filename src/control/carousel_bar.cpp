/*
 * Builds one carousel bar and refreshes it from the carousel. The constructor creates the
 * controls, names them and lays them out in the frame; Show then sets the caption and the buttons'
 * state. No signals are connected here, so paging needs the controls connected through the public
 * members.
 */
#include "control/carousel_bar.h"

#include <QHBoxLayout>

#include "control/job_carousel.h"

namespace spc {
namespace {

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

QPushButton* PageButton(const QString& name, const QString& text, const QString& tip) {
  auto* button = Named(new QPushButton(text), name);
  button->setToolTip(tip);
  // Stays disabled until Show has a carousel to judge by.
  button->setEnabled(false);
  button->setFixedWidth(button->fontMetrics().horizontalAdvance("MMMM"));
  return button;
}

}  // namespace

CarouselBar::CarouselBar(const char* frame_name, bool duplicate) {
  const QString dup = duplicate ? "Dup" : "";
  // Created without a parent, so the code that makes the bar has to place the frame or delete it.
  frame = Named(new QWidget, frame_name);
  automatic =
      Named(new QCheckBox("Auto scrolling frequency in seconds"), "Chk" + dup + "AutomaticRefresh");
  frequency = Named(new QLineEdit("10"), duplicate ? "txtDupAutoscrollFreq" : "txtAutoscrollFreq");
  frequency->setFixedWidth(frequency->fontMetrics().horizontalAdvance("00000"));
  frequency->setAlignment(Qt::AlignRight);
  first = PageButton("cmd" + dup + "First", "|<", "First job");
  previous = PageButton("cmd" + dup + "Previous", "<", "Previous job");
  next = PageButton("Cmd" + dup + "ChartNext", ">", "Next job");
  last = PageButton("cmd" + dup + "Last", ">|", "Last job");
  page = Named(new QLabel, "lbl" + dup + "PageOf");
  // As the frame's own layout it makes the frame the parent of each widget added, so they are
  // deleted with it.
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(automatic);
  row->addWidget(frequency);
  row->addSpacing(12);
  for (QWidget* widget : std::initializer_list<QWidget*>{first, previous, next, last, page}) {
    row->addWidget(widget);
  }
  row->addStretch();
}

void CarouselBar::Show(const JobCarousel& carousel) {
  page->setText(carousel.Caption());
  first->setEnabled(carousel.CanGoBack());
  previous->setEnabled(carousel.CanGoBack());
  next->setEnabled(carousel.CanGoOn());
  last->setEnabled(carousel.CanGoOn());
}

}  // namespace spc
