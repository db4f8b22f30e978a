// The customer's arrangement of the screen, and the chart's and grid's shares in it.
#include <QPixmap>

#include "control/control_private.h"
#include "platform/date_text.h"
#include "platform/environment.h"

namespace spc {
namespace {

struct Shares {
  int chart;
  int grid;
};

// In twips of the customer's screen: a chart of readings has a grid of one or two rows.
Shares SharesOf(ChartCode code, int sample_size) {
  switch (code) {
    case ChartCode::kIndividuals: return {3400, 1450};
    case ChartCode::kXmr: return {3200, 1700};
    default: return sample_size == 5 ? Shares{2600, 2550} : Shares{2800, 2150};
  }
}

}  // namespace

void OcxControlChart::Private::SetFennickFlag(bool on) {
  host.FennickFlag = on;
  engine.State().layout.FennickFlag = on;
  if (!on) {
    screen.FraLogo->hide();
    screen.Arrange(Arrangement::kNormal);
    return;
  }
  screen.FraLogo->show();
  if (!host.ControlLoad) return;
  screen.Arrange(Arrangement::kCustomer);
  const QPixmap logo(GetProgramFolderPath() + "BrindorIcons/CompanyLogo.bmp");
  screen.imgLogo->setPixmap(logo);
  screen.lblCUrrentDate->setText("Date : " + FormatDate(Now().date(), u"dd-mmm-yyyy"));
  if (arranged_layout_code != ChartCode::kNone) {
    const Shares shares = SharesOf(arranged_layout_code, sample_size);
    screen.ShareChartAndGrid(shares.chart, shares.grid);
  }
}

void OcxControlChart::Private::ArrangeCanvasAndGrid(ChartCode code) {
  arranged_chart_code = code;
  // A histogram has no grid of its own: it keeps the shares of the chart of readings before it.
  if (code == ChartCode::kHistogram && (arranged_layout_code == ChartCode::kIndividuals ||
                                        arranged_layout_code == ChartCode::kXmr)) {
    return;
  }
  arranged_layout_code = code;
  const Shares shares = SharesOf(code, sample_size);
  screen.ShareChartAndGrid(shares.chart, shares.grid);
}

}  // namespace spc
