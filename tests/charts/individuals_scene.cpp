/*
 * Builds the engine state and the readings that chart tests draw from, without a database. The
 * chart form's state starts as the measurement form's and overrides what differs, so a change to
 * the shared limits reaches both.
 */
#include "individuals_scene.h"

#include "support/screen_layout.h"

namespace spc {

ChartEngineState OnlineIndividuals() {
  ChartEngineState engine;
  engine.job.JobSerialNo = 1;
  engine.job.PartParaCode = "P";
  engine.job.FormType = "ControlChart";
  engine.layout.CurrentChart = "XCHT";
  engine.layout.CurrentTab = 1;
  engine.layout.ChartCount = 1;
  engine.layout.CanvasZoom = 1;
  engine.layout.DisplayCtrl = 1;
  engine.limits.USLChart = 16;
  engine.limits.LSLChart = 6;
  engine.limits.UCLChart = 14;
  engine.limits.LCLChart = 8;
  engine.limits.PrecisionChart = 2;
  engine.limits.SampleSize = 1;
  engine.window.NoofChartPoints = 14;
  return engine;
}

ChartEngineState ChartFormIndividuals(const QString& chart) {
  ChartEngineState engine = OnlineIndividuals();
  // Removes the form type inherited from the measurement scene, which would otherwise stay
  // "ControlChart".
  engine.job.FormType.clear();
  engine.layout.CurrentChart = chart;
  SetScreenLayout(engine.layout);
  engine.window.DisplayFilter = "A";
  return engine;
}

IndividualRecords Readings(const std::vector<std::optional<double>>& values) {
  IndividualRecords records;
  const QDateTime start(QDate(2026, 3, 2), QTime(8, 0));
  // A missing value still takes its number and its minute, so later readings keep their places:
  // index 2 is reading 3 at 08:02 even if index 1 is empty.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const QDateTime at = start.addSecs(60 * static_cast<int>(i));
    records.push_back({.ReadingNo = number,
                       .value = values[i],
                       .date = at.date(),
                       .time = at.time(),
                       .SampleNo = number,
                       .ReadingSerialNo = 1});
  }
  return records;
}

}  // namespace spc
