/*
 * Plays a user's mouse and keyboard on a chart control, reaching its canvas, menu and grid by
 * object name. Show creates the control and has to come first, as the other steps dereference it.
 * A position that FindPoint or FindSample returns is meant for Choose, which opens the menu there.
 */
#include "control/road_steps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include "support/grid_typing.h"
#include "support/station_settings.h"

namespace spc {
void RoadSteps::Show(const QString& connection, const char* menu_entry) {
  chart_ = std::make_unique<OcxControlChart>();
  ShowToAnAdministrator(*chart_, connection);
  Choose({1, 1}, menu_entry);
}

QPoint RoadSteps::FindPoint(const std::function<bool(const QString&)>& wanted) {
  auto& canvas = *chart_->findChild<QWidget*>("pctCanvas4");
  auto& readout = *chart_->findChild<QLabel*>("lblReadingToolTip");
  for (int y = 2; y < canvas.height(); y += 10) {
    for (int x = 2; x < canvas.width(); x += 10) {
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, {x, y});
      // A hidden readout is skipped, whatever text it still holds.
      if (!readout.isHidden() && wanted(readout.text())) return {x, y};
    }
  }
  ADD_FAILURE() << "no point shows the readout looked for";
  // The failure does not stop the test: the caller goes on with (0, 0).
  return {};
}

QPoint RoadSteps::FindSample(int sample_no) {
  // The closing space ends the number, so that sample 1 does not match sample 12.
  const QString sample = QString("   Sample No :  %1\u0020").arg(sample_no);
  return FindPoint([&](const QString& text) { return text.startsWith(sample); });
}

void RoadSteps::Choose(QPoint at, const char* entry) {
  QTest::mouseClick(chart_->findChild<QWidget*>("pctCanvas4"), Qt::RightButton, {}, at);
  auto& action = *chart_->findChild<QAction*>(entry);
  auto& menu = *chart_->findChild<QMenu*>("mnuSampleRemark");
  // A failed assertion leaves this method alone; the calling test continues.
  ASSERT_TRUE(action.isVisible() && action.isEnabled()) << entry;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
  QCoreApplication::processEvents();
}

void RoadSteps::Type(const QString& text) {
  TypeIntoGrid(*chart_->findChild<QTableWidget*>("grdReading"), text);
}

void RoadSteps::Paste(const QString& text) {
  PasteIntoGrid(*chart_->findChild<QTableWidget*>("grdReading"), text);
}

}  // namespace spc
