/*
 * Creates the screen's widgets once, gives each its object name, and leaves them in public members
 * for other code to fill and connect. Helpers make parentless widgets in a common style. The
 * constructor groups them into panels, gives the rest a parent, and ends in Arrange, which deletes
 * and rebuilds only the outer layouts, so a widget and its contents outlive a change of
 * arrangement. The member pointers have no value until they are assigned here, so the order of the
 * build steps matters. The two lists at the end serve code that handles many value labels
 * together.
 */
#include "control/control_screen.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <cmath>

#include "platform/canvas/chart_face.h"
#include "control/control_screen_sizes.h"
#include "control/figure_label.h"
#include "control/named_widget.h"

namespace spc {
namespace {

constexpr int kHistogramHeight = 170;
constexpr QSize kLogoSize(160, 60);
constexpr QSize kPictureSize(120, 90);

// The label has no parent yet. It gets one when a layout installed on a widget takes it in, or
// through setParent; shown before that, it would open as a window.
QLabel* Label(const char* name, const QString& text = {}) { return Named(new QLabel(text), name); }

// The statistics panel keeps its width: its figures have room for the longest shortest form of a
// number in the smallest legible type.
constexpr const char* kStatisticsFigure = "-000000.0000";
constexpr const char* kWidestFigure = "-0.0000000000000000E-000";

QLabel* ValueLabel(const char* name, const QString& narrowest = kStatisticsFigure,
                   const QString& widest = kWidestFigure) {
  QLabel* label = Named(new FigureLabel(narrowest, widest), name);
  QFont font = label->font();
  font.setPointSizeF(kValuePoints);
  font.setBold(true);
  label->setFont(font);
  return label;
}

// The histogram sets the marks of its scale right-aligned an eleventh of its width in, less a
// pixel, in the chart texts' face: it is wide enough for the widest mark, 100.00, to stay on it.
int HistogramWidth(const ChartCanvas& canvas) {
  // The right end of a mark lies at width / 11 - 1, so the width must be at least 11 * (text + 1);
  // the 2 leaves a spare pixel. A text 30 pixels wide gives 11 * 32 = 352, which puts the right
  // end at 31. Rounding up keeps a fraction of a pixel from being cut off.
  constexpr int kScaleInset = 11;
  const QFontMetricsF metrics(ChartFace({.weight = 500}, canvas.TwipsPerPixelX()));
  return static_cast<int>(std::ceil(kScaleInset * (metrics.horizontalAdvance("100.00") + 2)));
}

QPushButton* Button(const char* name, const QString& text) {
  auto* button = Named(new QPushButton(text), name);
  // Twice the text height: a font 16 pixels high gives 32. It is measured once, in the font the
  // button has before it gets a parent, and does not follow a later change of font.
  button->setMinimumHeight(button->fontMetrics().height() * 2);
  return button;
}

// A heading cell of the period capability, on the customer's pale cyan.
QLabel* CaptionCell(const char* name, const QString& text) {
  QLabel* label = Label(name, text);
  // Without this a label leaves its background unpainted, and the Window colour set below would
  // not show.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(204, 255, 255));
  label->setPalette(palette);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Starts disabled, and stays so until a caller enables it. The width is fixed at three capital Ms,
// while the height stretches with the row that holds the button, so beside the grid it is as tall
// as the layout allows.
QPushButton* PageButton(const char* name, const QString& text, const QString& tip) {
  QPushButton* button = Button(name, text);
  button->setToolTip(tip);
  button->setEnabled(false);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  button->setFixedWidth(button->fontMetrics().horizontalAdvance("MMM"));
  return button;
}

void AddRow(QGridLayout& grid, QLabel* name, QLabel* value) {
  // An empty QGridLayout already counts one row, so the first pair lands in row 1 and each later
  // one directly below the last. The order of the calls is the order on screen.
  const int row = grid.rowCount();
  grid.addWidget(name, row, 0);
  grid.addWidget(value, row, 1);
}

}  // namespace

ControlScreen::ControlScreen(QWidget& control) : control_(control) {
  // Set on the control before it has children: they take this size from it unless they set their
  // own.
  QFont font = control.font();
  font.setPointSizeF(kTextPoints);
  control.setFont(font);

  FraButton = Named(new QWidget(&control), "FraButton");
  lblMachineNoDesc = Label("lblMachineNoDesc");
  lblCell = Label("lblCell");
  QFont heading = font;
  heading.setBold(true);
  lblMachineNoDesc->setFont(heading);
  lblCell->setFont(heading);
  lblCpCpkSqrRootMethod = Label("lblCpCpkSqrRootMethod");
  chkCpCpkSqrMethod = Named(new QCheckBox, "chkCpCpkSqrMethod");
  // An explicit hide outlasts both the move into a layout and the showing of the parent, so these
  // two appear only when other code shows them.
  lblCpCpkSqrRootMethod->hide();
  chkCpCpkSqrMethod->hide();
  cmdRefresh = Button("cmdRefresh", "&Refresh");
  cmdRedLining = Button("cmdRedLining", "Red &Lining");
  cmdEmail = Button("cmdEmail", "&Email");
  cmdClose = Button("cmdClose", "&Close");
  // Offered only where the host shows none of its own buttons.
  cmdClose->hide();
  auto* bar = new QHBoxLayout(FraButton);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(lblMachineNoDesc);
  bar->addSpacing(24);
  bar->addWidget(lblCell);
  // Takes up the spare width, so that the headings keep to the left and the buttons to the right.
  bar->addStretch();
  bar->addWidget(lblCpCpkSqrRootMethod);
  bar->addWidget(chkCpCpkSqrMethod);
  for (QPushButton* button : {cmdRefresh, cmdRedLining, cmdEmail, cmdClose}) bar->addWidget(button);

  chart = Named(new CanvasWidget, "pctCanvas4");
  chart->setMinimumSize(400, 220);
  chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The context menu is made of the actions added to the chart widget; with none added, no menu
  // opens.
  chart->setContextMenuPolicy(Qt::ActionsContextMenu);
  lblParameterBottom = Label("lblParameterBottom");
  lblParameterBottom->setFont(heading);
  chkAngle = Named(new QCheckBox("Deg-Min-Sec"), "chkAngle");
  // A click steps from unchecked to partially checked to checked and round again. Read it with
  // checkState(): isChecked() is true for both of the last two.
  chkAngle->setTristate(true);
  chkAngle->hide();

  grdReading = Named(new QTableWidget, "grdReading");
  grdReading->setAlternatingRowColors(false);
  // The row names stay in sight while the columns scroll.
  grdReading->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grdReading->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The size hint follows the rows and columns, and the Maximum policy below makes the hinted
  // height the upper limit. A grid with few rows stays low and leaves the height to the chart,
  // which has the stretch in ChartColumn.
  grdReading->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  grdReading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  // palette() gives a constant reference, so a copy is changed and set. As alternating colours are
  // off, Base is the background of every row.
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
  // The width is measured through the histogram's own canvas, so the widget must exist first.
  histogram->setMinimumSize(HistogramWidth(histogram->Canvas()), kHistogramHeight);
  CmdFormula = Named(new QPushButton("fx"), "CmdFormula");
  // Two points above the button's own size. Where this face is not installed, Qt substitutes
  // another.
  CmdFormula->setFont(QFont("Gabriola", CmdFormula->font().pointSize() + 2));
  CmdFormula->setToolTip("Formula");
  FraFormula = Named(new QGroupBox, "FraFormula");
  lblFormula = Label("lblFormula", "Standard Deviation - Rbar/b2");
  lblFormula->setWordWrap(true);  // The long first line must not run past the panel.
  lblFormula->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CmdFormulaExit = Button("CmdFormulaExit", "Exit");
  auto* formula = new QVBoxLayout(FraFormula);
  // Close around its text, so that on the customer's screen it needs no more room than the
  // pictures whose place it takes.
  formula->setContentsMargins(6, 3, 6, 4);
  formula->setSpacing(2);
  formula->addWidget(lblFormula);
  formula->addWidget(CmdFormulaExit, 0, Qt::AlignRight);
  // Arrange reads this state through isHidden() to decide whether the histogram or the pictures
  // are shown, so the panel must be closed before the constructor ends in Arrange.
  FraFormula->hide();
  auto* statistics = new QVBoxLayout(fraStatistics);
  statistics->addWidget(CmdFormula, 0, Qt::AlignRight);
  auto* values = new QGridLayout;
  // The names take the spare width, which keeps the figures in a column at the right.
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
  // The formula panel and the histogram have equal stretch but are never meant to share the space:
  // ShowFormulaPanel and the Arrange methods show one at a time, and that one gets the spare
  // height.
  statistics->addWidget(FraFormula, 1);
  statistics->addWidget(histogram, 1);

  // Must run before the loop below that gives parents to lblComparisonReport and
  // FraProcessCpDetails, which are created in it.
  BuildPeriodCapability(heading);

  // Has no layout yet; Arrange installs one and replaces it at each call. fraBottom, in contrast,
  // keeps the layout it gets here, as Arrange never deletes that one.
  fraMain = Named(new QWidget(&control), "fraMain");
  fraBottom = Named(new QWidget(&control), "fraBottom");
  (new QHBoxLayout(fraBottom))->addWidget(autoscroll.frame);
  fraBottom->layout()->setContentsMargins(0, 0, 0, 0);
  // ArrangeNormal shows fraBottom but not this frame, so the bar stays empty until other code
  // shows the frame.
  autoscroll.frame->hide();
  CmdDupRefresh = Button("CmdDupRefresh", "Refresh");
  cmdDupPrev = PageButton("cmdDupPrev", "<", "Earlier samples");
  cmdDupNext = PageButton("cmdDupNext", ">", "Later samples");
  // The grid's page buttons are shown before their layout reaches a widget: with no parent they
  // would open windows of their own.
  for (QPushButton* page : {cmdPrev, cmdNext}) page->setParent(fraMain);
  // Outside the customer arrangement these have no place, but never a window of their own.
  for (QWidget* customer_only :
       std::initializer_list<QWidget*>{cmdDupPrev, cmdDupNext, lblComparisonReport,
                                       FraProcessCpDetails, CmdDupRefresh, dup_autoscroll.frame}) {
    // The new parent also owns the widget from here on. A child that was not hidden explicitly
    // would appear along with fraMain, hence the hide() after it.
    customer_only->setParent(fraMain);
    customer_only->hide();
  }

  BuildCustomerHeading(heading);
  // The normal arrangement has no place for the pictures, so no layout would give them a parent.
  // FraLogo needs no such line, since ArrangeNormal takes it into its layout.
  FraImage->setParent(fraMain);

  // Last, because it places, shows and hides widgets from all the steps above.
  Arrange(Arrangement::kNormal);
}

void ControlScreen::BuildPeriodCapability(const QFont& heading) {
  FraProcessCpDetails = Named(new QGroupBox, "FraProcessCpDetails");
  lblPp = Label("lblPp", "Cp");
  lblPPk = Label("lblPPk", "Cpk");
  // The period capability grows with a figure that needs it.
  constexpr const char* kPeriodFigure = "-00.00";
  lblTPp = ValueLabel("lblTPp", kPeriodFigure, {});
  lblTPpk = ValueLabel("lblTPpk", kPeriodFigure, {});
  lblYPp = ValueLabel("lblYPp", kPeriodFigure, {});
  lblYPpk = ValueLabel("lblYPpk", kPeriodFigure, {});
  lblMTDPp = ValueLabel("lblMTDPp", kPeriodFigure, {});
  lblMTDPpk = ValueLabel("lblMTDPpk", kPeriodFigure, {});
  // Seven columns: the row names in column 0, then two for each period, with each caption and
  // figure spanning its pair.
  auto* period = new QGridLayout(FraProcessCpDetails);
  period->addWidget(CaptionCell("Label1", "Process Capability"), 0, 0);
  period->addWidget(CaptionCell("Label3", "Today"), 0, 1, 1, 2);
  period->addWidget(CaptionCell("Label2", "Yesterday"), 0, 3, 1, 2);
  period->addWidget(CaptionCell("Label4", "MTD"), 0, 5, 1, 2);
  period->addWidget(lblPp, 1, 0);
  period->addWidget(lblPPk, 2, 0);
  // Must keep the order of the captions above: today, yesterday, month to date. The loop puts
  // period n at column 1 + 2 * n, so the last, n = 2, starts at column 5, under MTD.
  const std::array<std::array<QLabel*, 2>, 3> periods = {
      {{lblTPp, lblTPpk}, {lblYPp, lblYPpk}, {lblMTDPp, lblMTDPpk}}};
  for (int column = 0; column < 3; ++column) {
    period->addWidget(periods[column][0], 1, 1 + 2 * column, 1, 2);
    period->addWidget(periods[column][1], 2, 1 + 2 * column, 1, 2);
  }
  lblComparisonReport = Label("lblComparisonReport", "Comparison Study Report");
  lblComparisonReport->setFont(heading);
  lblComparisonReport->setWordWrap(true);
  // Room for the first two words only, so "Report" wraps onto a second line. The bold font is set
  // before this because the width is measured in the label's current font.
  lblComparisonReport->setMaximumWidth(
      lblComparisonReport->fontMetrics().horizontalAdvance("Comparison Study"));
}

void ControlScreen::BuildCustomerHeading(const QFont& heading) {
  FraLogo = Named(new QWidget, "FraLogo");
  imgLogo = Label("imgLogo");
  // The picture is stretched to the fixed size below, whatever its own proportions.
  imgLogo->setScaledContents(true);
  imgLogo->setFixedSize(kLogoSize);
  lblProcessLabel = Label("lblProcessLabel");
  lblParaDesc = Label("lblParaDesc");
  lbllastMeasureTime = Label("lbllastMeasureTime");
  lblCUrrentDate = Label("lblCUrrentDate", "Date");
  for (QLabel* label : {lblProcessLabel, lblParaDesc, lbllastMeasureTime, lblCUrrentDate}) {
    label->setFont(heading);
  }
  auto* logo = new QGridLayout(FraLogo);
  logo->setContentsMargins(0, 0, 0, 0);
  logo->addWidget(imgLogo, 0, 0, 2, 1);
  logo->addWidget(lblCUrrentDate, 0, 1);
  logo->addWidget(lbllastMeasureTime, 1, 1);
  logo->addWidget(lblProcessLabel, 0, 2);
  logo->addWidget(lblParaDesc, 1, 2);
  // The process and parameter texts take the spare width; the logo and the dates stay at the left.
  logo->setColumnStretch(2, 1);
  // Keeps the frame out of sight when ArrangeNormal takes it into a layout; ArrangeCustomer shows
  // it.
  FraLogo->hide();

  FraImage = Named(new QWidget, "FraImage");
  FraMachineImage = Named(new QGroupBox, "FraMachineImage");
  ImgMachine = Label("ImgMachine");
  FraPartImage = Named(new QGroupBox, "FraPartImage");
  ImgPart = Label("ImgPart");
  auto* pictures = new QHBoxLayout(FraImage);
  pictures->setContentsMargins(0, 0, 0, 0);
  // The first pair gives the list its type, so the second can be written in bare braces. Each
  // picture is scaled to the same fixed size, so its frame does not change with the image loaded.
  for (auto [frame, picture] : {std::pair{FraMachineImage, ImgMachine}, {FraPartImage, ImgPart}}) {
    picture->setFixedSize(kPictureSize);
    picture->setScaledContents(true);
    (new QVBoxLayout(frame))->addWidget(picture);
    pictures->addWidget(frame);
  }
}

// In the order of the panel's rows, except that kurtosis comes before skewness.
// lblTotalReadingsValue is not in the list, so a caller has to handle it separately.
std::vector<QLabel*> ControlScreen::StatisticsValues() const {
  return {lblCpValue,    lblCpkValue,   lblUSLValue,      lblLSLValue,
          lblMaxValue,   lblMinValue,   lblMeanValue,     lblDPMValue,
          lblAboveValue, lblBelowValue, lblKurtosisValue, lblSkewnessValue};
}

// Cp then Cpk for each period, but yesterday comes before today, unlike the columns on screen:
// index 0 is yesterday's Cp and index 2 is today's. Code that goes by index depends on this order.
std::vector<QLabel*> ControlScreen::PeriodValues() const {
  return {lblYPp, lblYPpk, lblTPp, lblTPpk, lblMTDPp, lblMTDPpk};
}

}  // namespace spc
