// A bar of the job carousel: automatic paging with its period, four page buttons and the page.
// The normal screen and the customer screen each have one; both show the one carousel.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace spc {

class JobCarousel;

struct CarouselBar {
  // The bar named `frame`; with `duplicate` its controls carry "Dup" in their names, as
  // "cmdDupFirst" beside "cmdFirst".
  CarouselBar(const char* frame, bool duplicate);

  QWidget* frame;
  QCheckBox* automatic;
  QLineEdit* frequency;
  QPushButton* first;
  QPushButton* previous;
  QPushButton* next;
  QPushButton* last;
  QLabel* page;

  // The page caption, and the buttons that lead somewhere enabled.
  void Show(const JobCarousel& carousel);
};

}  // namespace spc
