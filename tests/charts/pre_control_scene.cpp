/*
 * Builds the input for the pre-control tests: an engine state with job, layout, limits and window
 * filled in, and records whose readings may be empty. Tests change single fields of these before
 * they draw.
 */
#include "pre_control_scene.h"

#include "support/screen_layout.h"

namespace spc {

ChartEngineState PreControlEngine(const QString& sides, double lsl, double usl) {
  ChartEngineState engine;
  engine.job.JobSerialNo = 1;
  engine.job.PartParaCode = "P";
  engine.layout.CurrentChart = "PRECT";
  engine.layout.CurrentTab = 1;
  engine.layout.ChartCount = 1;
  SetScreenLayout(engine.layout);
  engine.limits.OneSideInd = sides;
  engine.limits.OneSideIndForChart = sides;
  engine.limits.LSLChart = lsl;
  engine.limits.USLChart = usl;
  engine.limits.PrecisionChart = 3;
  engine.window.NoofChartPoints = 20;
  engine.window.DisplayFilter = "A";
  return engine;
}

ChartRecords PreControlReadings(const std::vector<std::optional<double>>& readings) {
  ChartRecords records;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // An empty reading still gets its record, number and time. The date is fixed, so after 960
    // readings the clock would wrap to 00:00 of the same day.
    records.push_back({.SampleNo = number,
                       .upper = readings[i],
                       .date = QDate(2026, 3, 2),
                       .time = QTime(8, 0).addSecs(60 * static_cast<int>(i)),
                       .ReadingSerialNo = 1,
                       .SampleNo1 = number});
  }
  return records;
}

}  // namespace spc
