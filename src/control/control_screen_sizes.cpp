// How large the control's texts are for the size of the control.
#include "control/control_screen_sizes.h"

#include <QHeaderView>

#include <algorithm>

#include "control/control_screen.h"

namespace spc {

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
  QFont bold = grdReading->font();
  bold.setBold(true);
  grdReading->verticalHeader()->setDefaultSectionSize(grdReading->fontMetrics().height() + 6);
  grdReading->horizontalHeader()->setDefaultSectionSize(
      std::max(QFontMetrics(bold).horizontalAdvance("00-Mmm-0000"),
               grdReading->fontMetrics().horizontalAdvance("00:00:00 PM")) +
      20);
}

}  // namespace spc
