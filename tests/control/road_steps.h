// The steps of the roads by which a user changes the readings that count on a shown control: a
// point's menu and a reading typed into the grid.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

#include "controlchart/ocx_control_chart.h"

namespace spc {

class RoadSteps {
 public:
  // Shows job 1 to an administrator on `connection`, on the chart of `menu_entry`.
  void Show(const QString& connection, const char* menu_entry);
  OcxControlChart& Chart() { return *chart_; }
  void Close() { chart_.reset(); }

  // Where a left click shows a readout that `wanted` accepts; a failure without one.
  QPoint FindPoint(const std::function<bool(const QString&)>& wanted);
  // Where the readout of a chart of samples shows `sample_no`.
  QPoint FindSample(int sample_no);
  // Chooses `entry` of the menu of the point at `at`.
  void Choose(QPoint at, const char* entry);

  // Types `text` and Enter into the grid's current cell, where the cursor stands after a load.
  void Type(const QString& text);
  // Pastes `text` there and presses Enter.
  void Paste(const QString& text);

 private:
  std::unique_ptr<OcxControlChart> chart_;
};

}  // namespace spc
