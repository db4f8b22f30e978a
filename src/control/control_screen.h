// The control's widgets, each with its name as its object name, in a layout that holds from
// 1024 x 700 to full HD.
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/canvas/painter_canvas.h"
#include "control/carousel_bar.h"

namespace spc {

// The two arrangements of the screen: the normal one, and the customer's with the logo on top,
// the pictures beside the statistics and the period capability under the grid.
enum class Arrangement { kNormal, kCustomer };

struct ControlScreen {
  // Builds them all on `control`, in the normal arrangement.
  explicit ControlScreen(QWidget& control);

  // Lays the widgets out anew; the same arrangement always gives the same screen.
  void Arrange(Arrangement arrangement);
  Arrangement Arranged() const { return arranged_; }

  // The heading and the buttons.
  QWidget* FraButton;
  QLabel* lblMachineNoDesc;
  QLabel* lblCell;
  QLabel* lblCpCpkSqrRootMethod;
  QCheckBox* chkCpCpkSqrMethod;
  QPushButton* cmdRefresh;
  QPushButton* cmdRedLining;
  QPushButton* cmdEmail;
  QPushButton* cmdClose;

  // The chart, and what names it.
  CanvasWidget* chart;      // Canvas 4.
  CanvasWidget* histogram;  // Canvas 5, in the statistics panel.
  QLabel* lblParameterBottom;
  QCheckBox* chkAngle;

  // The readings grid and its page buttons; the second pair sits on the customer bar.
  QTableWidget* grdReading;
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* cmdDupPrev;
  QPushButton* cmdDupNext;

  // The statistics panel.
  QGroupBox* fraStatistics;
  QLabel* lblCpforStatistics;
  QLabel* lblCpkforStatistics;
  QLabel* lblCpValue;
  QLabel* lblCpkValue;
  QLabel* lblUSLValue;
  QLabel* lblLSLValue;
  QLabel* lblMaxValue;
  QLabel* lblMinValue;
  QLabel* lblMeanValue;
  QLabel* lblDPMValue;
  QLabel* lblAboveValue;
  QLabel* lblBelowValue;
  QLabel* lblSkewnessValue;
  QLabel* lblKurtosisValue;
  QLabel* lblTotalReadingsValue;
  // The formulas behind the capability values.
  QPushButton* CmdFormula;
  QGroupBox* FraFormula;
  QLabel* lblFormula;
  QPushButton* CmdFormulaExit;

  // The period capability: today, yesterday and the month to date.
  QGroupBox* FraProcessCpDetails;
  QLabel* lblComparisonReport;
  QLabel* lblPp;
  QLabel* lblPPk;
  QLabel* lblTPp;
  QLabel* lblTPpk;
  QLabel* lblYPp;
  QLabel* lblYPpk;
  QLabel* lblMTDPp;
  QLabel* lblMTDPpk;

  // What slides when the carousel moves on: all but the bars.
  QWidget* fraMain;
  // The carousel bar of the normal screen, and the customer's bottom bar with its own.
  QWidget* fraBottom;
  CarouselBar autoscroll{"FraAutoScroll", false};
  CarouselBar dup_autoscroll{"FraDupBottom", true};
  QPushButton* CmdDupRefresh;

  // The customer's heading and pictures.
  QWidget* FraLogo;
  QLabel* imgLogo;
  QWidget* FraImage;
  QGroupBox* FraMachineImage;
  QLabel* ImgMachine;
  QGroupBox* FraPartImage;
  QLabel* ImgPart;
  QLabel* lblProcessLabel;
  QLabel* lblParaDesc;
  QLabel* lbllastMeasureTime;
  QLabel* lblCUrrentDate;

  // While it is open the formula panel takes the place of the small histogram, or of the pictures
  // on the customer's screen, so that the control needs no more room than before.
  void ShowFormulaPanel(bool open);

  // Sizes the texts for a control of `size`.
  void FitTexts(QSize size);

  // Every value label of the statistics panel, for clearing them together.
  std::vector<QLabel*> StatisticsValues() const;
  std::vector<QLabel*> PeriodValues() const;

 private:
  void BuildPeriodCapability(const QFont& heading);
  // The logo frame and the pictures beside the statistics.
  void BuildCustomerHeading(const QFont& heading);
  void ArrangeNormal();
  void ArrangeCustomer();
  QLayout* ChartColumn(bool customer);

  QWidget& control_;
  Arrangement arranged_ = Arrangement::kNormal;
};

}  // namespace spc
