// A refresh of the chart and the statistics panel of jobs of 100, 100,000 and 1,000,000 readings,
// against the bare scan of their readings.
//
// Counters: bare_scans, the fastest refresh in fastest bare scans of the same job; statements, how
// many it sends, which must not grow with the readings.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "model/job_load.h"
#include "control/chart_preparation.h"
#include "control/state_in_hand.h"
#include "support/fixture_readings.h"
#include "support/recording_canvas.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

int JobOf(int readings) { return readings == 100 ? 1 : readings == 100'000 ? 2 : 3; }

// One database with a job for each size, made once for all benchmarks.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    for (const int readings : {100, 100'000, 1'000'000}) {
      AddWanderingJob(
          JobOf(readings), readings,
          {{"CpkPpkLastSamples", 25}, {"UCLXBar", 10.3}, {"LCLXBar", 9.7}, {"UCLr", 1.2}});
    }
    return sandbox;
  }();
  return *station;
}

// What a refresh of the control does on the data side: load the job, draw its chart and fill the
// statistics panel.
void Refresh(int job) {
  clsGeneralWeb engine;
  StateInHand(engine).job.FormType = "ControlChart";
  ChartPreparation chart(engine);
  chart.Settings.FilterCount = 20;
  chart.Settings.ParameterCount = 1;
  LoadedJob loaded = LoadJobData(job, "P", false);
  chart.TakeJobs(std::move(loaded.Jobs));
  if (loaded.FirstReadings) chart.TakeStoredReadings(std::move(*loaded.FirstReadings));
  RecordingCanvas canvas(19200, 9000);
  chart.PopulateChartDetail("P", {&canvas, nullptr});
  chart.RefreshStatistics(true);
  benchmark::DoNotOptimize(chart.Histogram().Mean);
}

void BM_ChartRefresh(benchmark::State& state) {
  Sandbox& station = Station();
  const int job = JobOf(static_cast<int>(state.range(0)));
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), job, "P");
  double fastest = 1e9;
  station.statements.clear();
  for (auto _ : state) fastest = std::min(fastest, FastestSeconds(1, [&] { Refresh(job); }));
  if (!station.dialogs.shown.empty()) state.SkipWithError("The refresh showed a message");
  state.counters["bare_scans"] = fastest / bare_scan;
  state.counters["statements"] =
      static_cast<double>(station.statements.size()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChartRefresh)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartRefresh)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QGuiApplication>(argc, argv); }
