#include "control/control_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace spc {
namespace {

// Sizes that an operator reads from a step away.
constexpr double kTextPoints = 11;
constexpr double kValuePoints = 13;
constexpr int kStatisticsWidth = 330;
constexpr int kHistogramHeight = 170;

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QLabel* Label(const char* name, const QString& text = {}) { return Named(new QLabel(text), name); }

QLabel* ValueLabel(const char* name) {
  QLabel* label = Label(name);
  QFont font = label->font();
  font.setPointSizeF(kValuePoints);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("-000000.0000"));
  return label;
}

QPushButton* Button(const char* name, const QString& text) {
  auto* button = Named(new QPushButton(text), name);
  button->setMinimumHeight(button->fontMetrics().height() * 2);
  return button;
}

QPushButton* PageButton(const char* name, const QString& text, const QString& tip) {
  QPushButton* button = Button(name, text);
  button->setToolTip(tip);
  button->setEnabled(false);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  button->setFixedWidth(button->fontMetrics().horizontalAdvance("MMM"));
  return button;
}

void AddRow(QGridLayout& grid, QLabel* name, QLabel* value) {
  const int row = grid.rowCount();
  grid.addWidget(name, row, 0);
  grid.addWidget(value, row, 1);
}

}  // namespace

ControlScreen::ControlScreen(QWidget& control) : control_(control) {
  QFont font = control.font();
  font.setPointSizeF(kTextPoints);
  control.setFont(font);

  FraButton = Named(new QWidget, "FraButton");
  lblMachineNoDesc = Label("lblMachineNoDesc");
  lblCell = Label("lblCell");
  QFont heading = font;
  heading.setBold(true);
  lblMachineNoDesc->setFont(heading);
  lblCell->setFont(heading);
  lblCpCpkSqrRootMethod = Label("lblCpCpkSqrRootMethod");
  chkCpCpkSqrMethod = Named(new QCheckBox, "chkCpCpkSqrMethod");
  lblCpCpkSqrRootMethod->hide();
  chkCpCpkSqrMethod->hide();
  cmdRefresh = Button("cmdRefresh", "&Refresh");
  cmdRedLining = Button("cmdRedLining", "Red &lining");
  cmdEmail = Button("cmdEmail", "&E-mail");
  cmdClose = Button("cmdClose", "&Close");
  auto* bar = new QHBoxLayout(FraButton);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(lblMachineNoDesc);
  bar->addSpacing(24);
  bar->addWidget(lblCell);
  bar->addStretch();
  bar->addWidget(lblCpCpkSqrRootMethod);
  bar->addWidget(chkCpCpkSqrMethod);
  for (QPushButton* button : {cmdRefresh, cmdRedLining, cmdEmail, cmdClose}) bar->addWidget(button);

  chart = Named(new CanvasWidget, "pctCanvas4");
  chart->setMinimumSize(400, 220);
  chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  chart->setContextMenuPolicy(Qt::ActionsContextMenu);
  lblParameterBottom = Label("lblParameterBottom");
  lblParameterBottom->setFont(heading);
  chkAngle = Named(new QCheckBox("Deg-Min-Sec"), "chkAngle");
  chkAngle->setTristate(true);
  chkAngle->hide();

  grdReading = Named(new QTableWidget, "grdReading");
  grdReading->setAlternatingRowColors(false);
  // The row names stay in sight while the columns scroll.
  grdReading->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grdReading->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdReading->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  grdReading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  grdReading->setPalette([&] {
    QPalette palette = grdReading->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 225));
    return palette;
  }());
  cmdPrev = PageButton("cmdPrev", "<", "Earlier samples");
  cmdNext = PageButton("cmdNext", ">", "Later samples");

  fraStatistics = Named(new QGroupBox("Statistical Analysis"), "fraStatistics");
  fraStatistics->setFixedWidth(kStatisticsWidth);
  lblCpforStatistics = Label("lblCpforStatistics", "Cp");
  lblCpkforStatistics = Label("lblCpkforStatistics", "Cpk");
  lblCpValue = ValueLabel("lblCpValue");
  lblCpkValue = ValueLabel("lblCpkValue");
  lblUSLValue = ValueLabel("lblUSLValue");
  lblLSLValue = ValueLabel("lblLSLValue");
  lblMaxValue = ValueLabel("lblMaxValue");
  lblMinValue = ValueLabel("lblMinValue");
  lblMeanValue = ValueLabel("lblMeanValue");
  lblDPMValue = ValueLabel("lblDPMValue");
  lblAboveValue = ValueLabel("lblAboveValue");
  lblBelowValue = ValueLabel("lblBelowValue");
  lblSkewnessValue = ValueLabel("lblSkewnessValue");
  lblKurtosisValue = ValueLabel("lblKurtosisValue");
  lblTotalReadingsValue = ValueLabel("lblTotalReadingsValue");
  histogram = Named(new CanvasWidget, "pctCanvas5");
  histogram->setMinimumHeight(kHistogramHeight);
  auto* statistics = new QVBoxLayout(fraStatistics);
  auto* values = new QGridLayout;
  values->setColumnStretch(0, 1);
  AddRow(*values, lblCpforStatistics, lblCpValue);
  AddRow(*values, lblCpkforStatistics, lblCpkValue);
  AddRow(*values, Label("lblUSL", "USL"), lblUSLValue);
  AddRow(*values, Label("lblLSL", "LSL"), lblLSLValue);
  AddRow(*values, Label("lblMax", "Maximum"), lblMaxValue);
  AddRow(*values, Label("lblMin", "Minimum"), lblMinValue);
  AddRow(*values, Label("lblMean", "Mean"), lblMeanValue);
  AddRow(*values, Label("lblDPM", "Defects per million"), lblDPMValue);
  AddRow(*values, Label("lblAbove", "Above USL"), lblAboveValue);
  AddRow(*values, Label("lblBelow", "Below LSL"), lblBelowValue);
  AddRow(*values, Label("lblSkewness", "Skewness"), lblSkewnessValue);
  AddRow(*values, Label("lblKurtosis", "Kurtosis"), lblKurtosisValue);
  AddRow(*values, Label("lblTotalReadings", "Readings"), lblTotalReadingsValue);
  statistics->addLayout(values);
  statistics->addWidget(histogram, 1);

  fraPeriodCapability = Named(new QGroupBox("Period capability"), "fraPeriodCapability");
  lblPp = Label("lblPp", "Cp");
  lblPPk = Label("lblPPk", "Cpk");
  lblTPp = ValueLabel("lblTPp");
  lblTPpk = ValueLabel("lblTPpk");
  lblYPp = ValueLabel("lblYPp");
  lblYPpk = ValueLabel("lblYPpk");
  lblMTDPp = ValueLabel("lblMTDPp");
  lblMTDPpk = ValueLabel("lblMTDPpk");
  auto* period = new QGridLayout(fraPeriodCapability);
  period->addWidget(lblPp, 0, 1);
  period->addWidget(lblPPk, 0, 2);
  const std::array<std::array<QLabel*, 3>, 3> periods = {
      {{Label("lblT", "Today"), lblTPp, lblTPpk},
       {Label("lblY", "Yesterday"), lblYPp, lblYPpk},
       {Label("lblMTD", "Month"), lblMTDPp, lblMTDPpk}}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      period->addWidget(periods[row][column], row + 1, column);
    }
  }
  fraPeriodCapability->hide();

  FraAutoScroll = Named(new QWidget, "FraAutoScroll");
  lblPageOf = Label("lblPageOf");
  (new QHBoxLayout(FraAutoScroll))->addWidget(lblPageOf);
  FraAutoScroll->hide();
  FraDupBottom = Named(new QWidget, "FraDupBottom");
  cmdDupPrev = PageButton("cmdDupPrev", "<", "Earlier samples");
  cmdDupNext = PageButton("cmdDupNext", ">", "Later samples");
  auto* duplicate = new QHBoxLayout(FraDupBottom);
  duplicate->addWidget(cmdDupPrev);
  duplicate->addStretch();
  duplicate->addWidget(cmdDupNext);
  FraDupBottom->hide();

  FraLogo = Named(new QWidget, "FraLogo");
  FraMachineImage = Named(new QGroupBox, "FraMachineImage");
  ImgMachine = Label("ImgMachine");
  (new QVBoxLayout(FraMachineImage))->addWidget(ImgMachine);
  FraPartImage = Named(new QGroupBox, "FraPartImage");
  ImgPart = Label("ImgPart");
  (new QVBoxLayout(FraPartImage))->addWidget(ImgPart);
  lblProcessLabel = Label("lblProcessLabel");
  lblParaDesc = Label("lblParaDesc");
  lbllastMeasureTime = Label("lbllastMeasureTime");
  lblCUrrentDate = Label("lblCUrrentDate");
  auto* customer = new QVBoxLayout(FraLogo);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{FraMachineImage, FraPartImage, lblProcessLabel, lblParaDesc,
                                       lbllastMeasureTime, lblCUrrentDate}) {
    customer->addWidget(widget);
  }
  FraLogo->hide();

  auto* parameter = new QHBoxLayout;
  parameter->addWidget(lblParameterBottom, 1);
  parameter->addWidget(chkAngle);
  auto* grid = new QHBoxLayout;
  grid->addWidget(cmdPrev);
  grid->addWidget(grdReading, 1);
  grid->addWidget(cmdNext);
  auto* left = new QVBoxLayout;
  left->addWidget(chart, 1);
  left->addLayout(parameter);
  left->addLayout(grid);
  auto* right = new QVBoxLayout;
  right->addWidget(fraStatistics, 1);
  right->addWidget(fraPeriodCapability);
  right->addWidget(FraLogo);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addLayout(right);
  auto* whole = new QVBoxLayout(&control);
  whole->addWidget(FraButton);
  whole->addLayout(middle, 1);
  whole->addWidget(FraDupBottom);
  whole->addWidget(FraAutoScroll);
  FitTexts(control.size());
}

void ControlScreen::FitTexts(QSize size) {
  // From 1024 x 700 on, the texts grow with the screen, up to half as large again.
  const double scale = std::clamp(std::min(size.width() / 1024.0, size.height() / 700.0), 1.0, 1.5);
  QFont font = control_.font();
  font.setPointSizeF(kTextPoints * scale);
  control_.setFont(font);
  font.setBold(true);
  for (QLabel* heading : {lblMachineNoDesc, lblCell, lblParameterBottom}) heading->setFont(font);
  font.setPointSizeF(kValuePoints * scale);
  for (QLabel* value : StatisticsValues()) value->setFont(font);
  lblTotalReadingsValue->setFont(font);
  fraStatistics->setFixedWidth(static_cast<int>(kStatisticsWidth * scale));
  QFont bold = grdReading->font();
  bold.setBold(true);
  grdReading->verticalHeader()->setDefaultSectionSize(grdReading->fontMetrics().height() + 6);
  grdReading->horizontalHeader()->setDefaultSectionSize(
      std::max(QFontMetrics(bold).horizontalAdvance("00-Mmm-0000"),
               grdReading->fontMetrics().horizontalAdvance("00:00:00 PM")) +
      20);
}

std::vector<QLabel*> ControlScreen::StatisticsValues() const {
  return {lblCpValue,    lblCpkValue,   lblUSLValue,      lblLSLValue,
          lblMaxValue,   lblMinValue,   lblMeanValue,     lblDPMValue,
          lblAboveValue, lblBelowValue, lblKurtosisValue, lblSkewnessValue};
}

std::vector<QLabel*> ControlScreen::PeriodValues() const {
  return {lblYPp, lblYPpk, lblTPp, lblTPpk, lblMTDPp, lblMTDPpk};
}

}  // namespace spc
