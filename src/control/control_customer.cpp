// The customer's arrangement of the screen. In either arrangement the grid takes the height of its
// rows for the chart on show and the chart the rest, so that a histogram, which has no grid of its
// own, keeps the grid of the chart before it.
#include <QFile>
#include <QPixmap>

#include "platform/date_text.h"
#include "platform/environment.h"
#include "control/control_private.h"
#include "control/state_in_hand.h"

namespace spc {

void OcxControlChart::Private::SetFennickFlag(bool on) {
  host.FennickFlag = on;
  StateInHand(engine).layout.FennickFlag = on;
  if (!on) {
    screen.FraLogo->hide();
    screen.Arrange(Arrangement::kNormal);
    return;
  }
  screen.FraLogo->show();
  if (!host.ControlLoad) return;
  screen.Arrange(Arrangement::kCustomer);
  // A missing or broken logo leaves its place empty.
  QFile file(GetProgramFolderPath() + "BrindorIcons/CompanyLogo.bmp");
  QPixmap logo;
  if (file.open(QIODevice::ReadOnly)) logo.loadFromData(file.readAll());
  screen.imgLogo->setPixmap(logo);
  screen.lblCUrrentDate->setText("Date : " + FormatDate(Now().date(), u"dd-mmm-yyyy"));
}

}  // namespace spc
