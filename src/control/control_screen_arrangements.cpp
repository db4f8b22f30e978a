// Where the control's widgets stand in each arrangement: the chart column, and around it the
// normal screen's bars or the customer's heading, pictures and bottom bar.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "control/control_screen.h"

namespace spc {

void ControlScreen::Arrange(Arrangement arrangement) {
  // A layout owns its inner layouts, never its widgets: these stay and take their new places.
  delete control_.layout();
  delete fraMain->layout();
  arranged_ = arrangement;
  if (arrangement == Arrangement::kNormal) {
    ArrangeNormal();
  } else {
    ArrangeCustomer();
  }
  // The statistics panel's width follows what it holds.
  FitTexts(control_.size());
}

// The chart over its parameter's name and the grid, with the grid's page buttons around the grid
// on the normal screen; the customer's page buttons are on the capability row.
QLayout* ControlScreen::ChartColumn(bool customer) {
  auto* parameter = new QHBoxLayout;
  parameter->addWidget(lblParameterBottom, 1);
  parameter->addWidget(chkAngle);
  auto* grid = new QHBoxLayout;
  if (!customer) grid->addWidget(cmdPrev);
  grid->addWidget(grdReading, 1);
  if (!customer) grid->addWidget(cmdNext);
  auto* column = new QVBoxLayout;
  column->addWidget(chart, 1);
  column->addLayout(parameter);
  column->addLayout(grid);
  for (QWidget* page : {cmdPrev, cmdNext}) page->setVisible(!customer);
  if (customer) {
    auto* capability = new QHBoxLayout;
    capability->addWidget(cmdDupPrev);
    capability->addWidget(cmdDupNext);
    capability->addStretch();
    capability->addWidget(lblComparisonReport);
    capability->addWidget(FraProcessCpDetails);
    column->addLayout(capability);
  }
  for (QWidget* customer_only :
       std::initializer_list<QWidget*>{cmdDupPrev, cmdDupNext, lblComparisonReport,
                                       FraProcessCpDetails, FraImage, CmdDupRefresh}) {
    customer_only->setVisible(customer);
  }
  return column;
}

// While the formula panel is open it takes the place of the small histogram, and on the
// customer's screen, which has none, the place of the pictures. A widget shown lays its window out
// at once: the one leaving goes first, and the statistics panel that it leaves is laid out before,
// or the window would grow to hold both.
void ControlScreen::ShowFormulaPanel(bool open) {
  QWidget* displaced = arranged_ == Arrangement::kCustomer ? FraImage : histogram;
  if (open) {
    displaced->hide();
    FraFormula->show();
  } else {
    FraFormula->hide();
    fraStatistics->layout()->activate();
    displaced->show();
  }
}

void ControlScreen::ArrangeNormal() {
  auto* right = new QVBoxLayout;
  right->addWidget(fraStatistics, 1);
  right->addWidget(FraLogo);
  auto* middle = new QHBoxLayout(fraMain);
  middle->setContentsMargins(0, 0, 0, 0);
  middle->addLayout(ChartColumn(false), 1);
  middle->addLayout(right);
  histogram->setVisible(FraFormula->isHidden());
  dup_autoscroll.frame->hide();
  FraButton->show();
  fraBottom->show();
  auto* whole = new QVBoxLayout(&control_);
  whole->addWidget(FraButton);
  whole->addWidget(fraMain, 1);
  whole->addWidget(fraBottom);
}

void ControlScreen::ArrangeCustomer() {
  auto* right = new QVBoxLayout;
  right->addWidget(FraImage);
  right->addWidget(fraStatistics, 1);
  auto* middle = new QHBoxLayout(fraMain);
  middle->setContentsMargins(0, 0, 0, 0);
  middle->addLayout(ChartColumn(true), 1);
  middle->addLayout(right);
  histogram->hide();
  FraImage->setVisible(FraFormula->isHidden());
  FraButton->hide();
  fraBottom->hide();
  FraLogo->show();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(dup_autoscroll.frame);
  bottom->addStretch();
  bottom->addWidget(CmdDupRefresh);
  auto* whole = new QVBoxLayout(&control_);
  whole->addWidget(FraLogo);
  whole->addWidget(fraMain, 1);
  whole->addLayout(bottom);
}

}  // namespace spc
