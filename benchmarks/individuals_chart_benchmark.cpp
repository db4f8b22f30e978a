// Drawing the measurement form's individuals chart of 14 points from 100 readings and from
// 100,000, on an image of 1280 x 600 pixels. Only the page is painted, so the two times should be
// alike. Counters: statements, how many a drawing sends.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "platform/canvas/painter_canvas.h"
#include "charts/individuals/draw_individuals_chart.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

IndividualRecords ReadingsOf(int count) {
  IndividualRecords records(static_cast<std::size_t>(count));
  const QDateTime start(QDate(2026, 3, 2), QTime(8, 0));
  for (int i = 0; i < count; ++i) {
    const QDateTime at = start.addSecs(60 * i);
    records[static_cast<std::size_t>(i)] = {.ReadingNo = i + 1,
                                            .value = 10 + (i * 7919 % 101 - 50) / 25.0,
                                            .date = at.date(),
                                            .time = at.time(),
                                            .SampleNo = i + 1,
                                            .ReadingSerialNo = 1};
  }
  return records;
}

void DrawIndividuals(benchmark::State& state) {
  Sandbox station;
  station.OpenDatabase();
  const IndividualRecords records = ReadingsOf(static_cast<int>(state.range(0)));
  ChartEngineState engine;
  engine.job = {.JobSerialNo = 1, .PartParaCode = "P", .FormType = "ControlChart"};
  engine.layout.CurrentChart = "XCHT";
  engine.layout.ChartCount = 1;
  engine.layout.CanvasZoom = 1;
  engine.layout.DisplayCtrl = 1;
  engine.limits = {.USLChart = 14, .LSLChart = 6, .UCLChart = 13, .LCLChart = 7};
  engine.limits.SampleSize = 1;
  engine.window.NoofChartPoints = 14;
  QImage image(1280, 600, QImage::Format_RGB32);
  PainterCanvas canvas(image);
  for (auto _ : state) {
    station.statements.clear();
    DrawXChartForOnOffLine(engine, canvas, records, "frmMeasurement");
  }
  state.counters["statements"] = static_cast<double>(station.statements.size());
}

BENCHMARK(DrawIndividuals)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QApplication>(argc, argv); }
