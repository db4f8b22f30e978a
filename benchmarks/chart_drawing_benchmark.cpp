// Drawing the measurement form's chart pair of 14 points, from a job of 100 samples and from one
// of 100,000, on an image of 1280 x 600 pixels.
//
// PaintPair paints records already read, so its time should not depend on the job. DrawPair also
// reads the samples, which a job of more samples makes longer. Counters: statements, how many a
// drawing sends.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "platform/canvas/painter_canvas.h"
#include "platform/number_text.h"
#include "charts/common/sample_query.h"
#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "support/job_fixture.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

constexpr int kPoints = 14;

// One database with job 100 of 100 samples and job 100000 of 100,000, made once.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    for (const int samples : {100, 100'000}) {
      JobFixture job({samples, "P"});
      InTransaction([&] {
        for (int i = 0; i < samples; ++i) {
          const double mean = 10 + (i * 7919 % 101 - 50) / 25.0;
          job.Sample({mean - 1, mean, mean + 1.5});
        }
      });
    }
    return sandbox;
  }();
  return *station;
}

ChartEngineState EngineFor(int job, const QString& chart) {
  ChartEngineState engine;
  engine.job = {.JobSerialNo = job, .PartParaCode = "P", .FormType = "ControlChart"};
  engine.job.WorkOrderDate = "2026-03-01";
  engine.layout.CurrentChart = chart;
  engine.layout.CurrentTab = 2;
  engine.layout.ChartCount = 1;
  engine.limits = {.UCLXBar = 13, .LCLXBar = 7, .PrecisionChart = 2};
  engine.limits.UCLs = GeneralText(6.0);
  engine.limits.LCLs = GeneralText(0.0);
  engine.limits.RBar = GeneralText(2.5);
  engine.window.NoofChartPoints = kPoints;
  return engine;
}

// The median chart plots the records it is given, as the X-bar charts plot the samples they read.
void PaintPair(benchmark::State& state) {
  Station();
  const int job = static_cast<int>(state.range(0));
  ChartRecords records = ReadChartSamples({job, "P"}, ChartCode::kXBarR, std::nullopt);
  ChartEngineState engine = EngineFor(job, "MEDN");
  QImage image(1280, 600, QImage::Format_RGB32);
  PainterCanvas canvas(image);
  for (auto _ : state) {
    DrawXBarChartForOnOffLine(engine, canvas, records, "frmMeasurement");
    DrawBarRSMRChartForOnOffLine(engine, canvas, records, "frmMeasurement");
  }
}

void DrawPair(benchmark::State& state) {
  Sandbox& station = Station();
  const int job = static_cast<int>(state.range(0));
  ChartRecords records;
  ChartEngineState engine = EngineFor(job, "XBARR");
  QImage image(1280, 600, QImage::Format_RGB32);
  PainterCanvas canvas(image);
  for (auto _ : state) {
    station.statements.clear();
    DrawXBarChartForOnOffLine(engine, canvas, records, "frmMeasurement");
    DrawBarRSMRChartForOnOffLine(engine, canvas, records, "frmMeasurement");
  }
  state.counters["statements"] = static_cast<double>(station.statements.size());
}

BENCHMARK(PaintPair)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPair)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QApplication>(argc, argv); }
