// The steps of the roads by which a user changes the readings that count: the control on show,
// a point's menu, a reading typed into the grid, and the chart engine's homogenisation and job
// update as a host calls them.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "support/job_fixture.h"
#include "support/scripted_dialogs.h"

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

  // The engine's click on `sample_no` of its X-bar/R chart, the cause typed as "Tool".
  static void Homogenise(const JobFixture& job, int sample_no, ScriptedDialogs& dialogs);
  // The chart form's job update through the engine, drawn as `chart_code`.
  static void UpdateThroughEngine(const JobFixture& job, const char* chart_code);

 private:
  std::unique_ptr<OcxControlChart> chart_;
};

}  // namespace spc
