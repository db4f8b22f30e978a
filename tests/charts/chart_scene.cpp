/*
 * Builds the engine states and stored samples that the chart tests draw. The chart form's engine
 * starts as the measurement form's and then overrides what differs, so a changed limit in the
 * first reaches both. The samples go through the job fixture into its job and follow a sine and a
 * cosine, which makes them the same on every run.
 */
#include "chart_scene.h"

#include <cmath>

#include "platform/number_text.h"
#include "shared/query.h"
#include "support/screen_layout.h"

namespace spc {

ChartEngineState OnlineEngine(const JobFixture& job, const QString& chart) {
  ChartEngineState engine;
  const JobHeader& header = job.header();
  engine.job = {.JobSerialNo = job.key().job,
                .PartParaCode = job.key().code,
                .StationNo = "STATION1",
                .WorkOrderDate = header.WorkOrderDate.toString(Qt::ISODate),
                .WorkOrderNo = header.WorkOrderNo,
                .PartNo = header.PartNo,
                .BatchNo = header.BatchNo,
                .ProcessCode = header.ProcessCode,
                .MachineNo = header.MachineNo,
                .FormType = "ControlChart"};
  engine.layout.CurrentChart = chart;
  engine.layout.CurrentTab = 2;
  engine.layout.ChartCount = 1;
  engine.limits.UCLXBar = 13;
  engine.limits.LCLXBar = 7;
  engine.limits.UCLs = GeneralText(6.0);
  engine.limits.LCLs = GeneralText(0.0);
  engine.limits.RBar = GeneralText(3.0);
  engine.limits.USLChart = 16;
  engine.limits.LSLChart = 6;
  engine.limits.Mean = 10;
  engine.limits.PrecisionChart = 2;
  engine.window.NoofChartPoints = 14;
  return engine;
}

ChartEngineState ChartFormEngine(const JobFixture& job, const QString& chart) {
  ChartEngineState engine = OnlineEngine(job, chart);
  engine.job.FormType.clear();
  engine.layout.CurrentTab = 1;
  SetScreenLayout(engine.layout);
  engine.window.DisplayFilter = "A";
  engine.limits.XDoubleBar = GeneralText(10.0);
  engine.results.RBarValue = GeneralText(3.0);
  return engine;
}

void AddSamples(JobFixture& job, int count) {
  for (int i = 0; i < count; ++i) {
    const double mean = 10 + 2 * std::sin(i * 0.7);
    const double range = 3 + 2 * std::cos(i * 0.9);
    // The middle reading is the mean and the outer two lie half a range away, so average and range
    // come out as computed. The first sample has mean 10 and range 5: 7.5, 10 and 12.5.
    job.Sample({mean - range / 2, mean, mean + range / 2});
  }
}

}  // namespace spc
