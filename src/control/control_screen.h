// The control's widgets, each with its name as its object name, in a layout that holds from
// 1024 x 700 to full HD.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/canvas/painter_canvas.h"

namespace spc {

struct ControlScreen {
  // Builds them all on `control`.
  explicit ControlScreen(QWidget& control);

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

  // The period capability: today, yesterday and the month to date.
  QGroupBox* fraPeriodCapability;
  QLabel* lblPp;
  QLabel* lblPPk;
  QLabel* lblTPp;
  QLabel* lblTPpk;
  QLabel* lblYPp;
  QLabel* lblYPpk;
  QLabel* lblMTDPp;
  QLabel* lblMTDPpk;

  // The carousel bar, the customer bar and the customer's pictures.
  QWidget* FraAutoScroll;
  QLabel* lblPageOf;
  QWidget* FraDupBottom;
  QWidget* FraLogo;
  QGroupBox* FraMachineImage;
  QLabel* ImgMachine;
  QGroupBox* FraPartImage;
  QLabel* ImgPart;
  QLabel* lblProcessLabel;
  QLabel* lblParaDesc;
  QLabel* lbllastMeasureTime;
  QLabel* lblCUrrentDate;

  // Sizes the texts for a control of `size`.
  void FitTexts(QSize size);

  // Every value label of the statistics panel, for clearing them together.
  std::vector<QLabel*> StatisticsValues() const;
  std::vector<QLabel*> PeriodValues() const;

 private:
  QWidget& control_;
};

}  // namespace spc
