#include "support/point_clicks.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <stdexcept>

#include "control/chart_preparation.h"
#include "support/control_probe.h"

namespace spc {

QPoint FindPoint(OcxControlChart& chart, const QString& caption) {
  auto& canvas = *chart.findChild<QWidget*>("pctCanvas4");
  const auto& readout = *chart.findChild<QLabel*>("lblReadingToolTip");
  for (int y = 2; y < canvas.height(); y += 10) {
    for (int x = 2; x < canvas.width(); x += 10) {
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, {x, y});
      if (!readout.isHidden() && readout.text().startsWith(caption)) return {x, y};
    }
  }
  throw std::runtime_error("no point shows " + caption.toStdString());
}

QPoint PointOnCanvas(const OcxControlChart& chart, std::size_t position) {
  const HoverSlot* points = ControlProbe(chart).Engine().upper_hover.Slot(kChartCanvas);
  if (points == nullptr) throw std::runtime_error("no chart is drawn");
  const HoverBox& box = points->at(position).box;
  return ControlProbe(chart).CanvasPixel({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

void ChoosePointMenuEntry(OcxControlChart& chart, QPoint at, const char* entry) {
  QTest::mouseClick(chart.findChild<QWidget*>("pctCanvas4"), Qt::RightButton, {}, at);
  auto& menu = *chart.findChild<QMenu*>("mnuSampleRemark");
  QAction& action = *chart.findChild<QAction*>(entry);
  ASSERT_TRUE(action.isVisible() && action.isEnabled()) << entry;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
  QCoreApplication::processEvents();
}

}  // namespace spc
