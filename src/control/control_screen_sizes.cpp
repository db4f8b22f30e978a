// How large the control's texts are for the size of the control.
#include "control/control_screen_sizes.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"
#include "control/control_screen.h"

namespace spc {
namespace {

// The widest texts of a grid column, and the room the cell leaves around them.
constexpr const char* kWidestDate = "00-Mmm-0000";
constexpr const char* kWidestTime = "00:00:00 PM";
constexpr int kCellPadding = 6;
constexpr double kSmallestGridPoints = 6;

}  // namespace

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
  // Never narrower than what it holds, the histogram among it.
  fraStatistics->setFixedWidth(std::max(static_cast<int>(kStatisticsWidth * scale),
                                        fraStatistics->minimumSizeHint().width()));
  // The grid's page columns keep their share of the screen; its texts are made to fit them.
  const int column = GridColumnWidth(grdReading->screen()->geometry().width());
  QFont grid = control_.font();
  grid.setPointSizeF(GridPoints(grid, column, kTextPoints * scale));
  grdReading->setFont(grid);
  grdReading->verticalHeader()->setDefaultSectionSize(grdReading->fontMetrics().height() + 6);
  grdReading->horizontalHeader()->setDefaultSectionSize(column);
}

int GridColumnWidth(int screen_width) { return RoundToWhole(screen_width / 17.0); }

double GridPoints(QFont font, int width, double largest) {
  const auto fits = [&](double points) {
    font.setPointSizeF(points);
    QFont bold = font;
    bold.setBold(true);
    return std::max(QFontMetrics(bold).horizontalAdvance(kWidestDate),
                    QFontMetrics(font).horizontalAdvance(kWidestTime)) +
               kCellPadding <=
           width;
  };
  double points = largest;
  while (points > kSmallestGridPoints && !fits(points)) {
    points = std::max(kSmallestGridPoints, std::ceil(points * 2 - 1) / 2);
  }
  return points;
}

}  // namespace spc
