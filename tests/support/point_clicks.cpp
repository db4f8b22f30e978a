/*
 * Finds points on a drawn chart and works their menu with simulated mouse events. One way of
 * finding clicks across the canvas until the readout answers; the others take a point's box from
 * the control's hover data and convert its middle to pixels, so they need a chart that has already
 * been drawn.
 */
#include "support/point_clicks.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "control/chart_preparation.h"
#include "support/control_probe.h"

namespace spc {

// These are real clicks, so the search leaves the matching point's readout on show.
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

namespace {

// Throws instead of returning null, so the callers can use the slot directly.
const HoverSlot& DrawnPoints(const OcxControlChart& chart) {
  const HoverSlot* points = ControlProbe(chart).Engine().upper_hover.Slot(kChartCanvas);
  if (points == nullptr) throw std::runtime_error("no chart is drawn");
  return *points;
}

QPoint MiddleOf(const OcxControlChart& chart, const HoverBox& box) {
  return ControlProbe(chart).CanvasPixel({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

}  // namespace

QPoint PointOnCanvas(const OcxControlChart& chart, std::size_t position) {
  return MiddleOf(chart, DrawnPoints(chart).at(position).box);
}

QPoint SamplePoint(const OcxControlChart& chart, int sample_no) {
  for (const auto& [position, point] : DrawnPoints(chart).written()) {
    if (point.sample_no == sample_no) return MiddleOf(chart, point.box);
  }
  throw std::runtime_error("no point of sample " + std::to_string(sample_no));
}

// Searches backwards for the sample's last reading. With sample numbers 1, 1, 1, 2, 2, 2, sample 1
// is found at index 2: the distance to rend() is 3, less one. That index is also the point's
// position on a chart of readings.
QPoint LastReadingPoint(const OcxControlChart& chart, int sample_no) {
  const std::vector<int>& samples = ControlProbe(chart).Jobs().at(0).Parameters.at(0).SampleNos;
  const auto last = std::find(samples.rbegin(), samples.rend(), sample_no);
  if (last == samples.rend()) {
    throw std::runtime_error("no reading of sample " + std::to_string(sample_no));
  }
  return PointOnCanvas(chart, static_cast<std::size_t>(samples.rend() - last - 1));
}

void ChoosePointMenuEntry(OcxControlChart& chart, QPoint at, const char* entry) {
  QTest::mouseClick(chart.findChild<QWidget*>("pctCanvas4"), Qt::RightButton, {}, at);
  auto& menu = *chart.findChild<QMenu*>("mnuSampleRemark");
  QAction& action = *chart.findChild<QAction*>(entry);
  // A failed ASSERT returns from this function only; the calling test carries on unless it checks
  // for the failure.
  ASSERT_TRUE(action.isVisible() && action.isEnabled()) << entry;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
  // Handles events still queued by the click before the caller looks at the result.
  QCoreApplication::processEvents();
}

}  // namespace spc
