// A refresh of the chart and the statistics panel of jobs of 100, 100,000 and 1,000,000 readings,
// against the bare scan of their readings.
//
// Counters: bare_scans, the refresh's time in bare scans of the same job; statements, how many it
// sends, which must not grow with the readings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "control/chart_preparation.h"
#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

constexpr int kSampleSize = 5;

int JobOf(int readings) { return readings == 100 ? 1 : readings == 100'000 ? 2 : 3; }

// One database with a job for each size, made once for all benchmarks.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    for (const int readings : {100, 100'000, 1'000'000}) {
      std::vector<double> values(readings);
      for (int i = 0; i < readings; ++i) values[i] = 10 + (i * 7919 % 101 - 50) / 100.0;
      JobFixture({JobOf(readings), "P"})
          .Parameter({{"SampleSize", kSampleSize},
                      {"CpkPpkLastSamples", 25},
                      {"UCLXBar", 10.3},
                      {"LCLXBar", 9.7},
                      {"UCLr", 1.2}})
          .Readings(values);
    }
    return sandbox;
  }();
  return *station;
}

// What a refresh of the control does on the data side: load the job, draw its chart and fill the
// statistics panel.
void Refresh(int job) {
  clsGeneralWeb engine;
  engine.State().job.FormType = "ControlChart";
  ChartPreparation chart(engine);
  chart.Settings.FilterCount = 20;
  chart.Settings.ParameterCount = 1;
  chart.TakeJobs(LoadJobData(job, "P", false).Jobs);
  RecordingCanvas canvas(19200, 9000);
  chart.PopulateChartDetail("P", {&canvas, nullptr});
  chart.RefreshStatistics(true);
  benchmark::DoNotOptimize(chart.Histogram().Mean);
}

void BM_ChartRefresh(benchmark::State& state) {
  Sandbox& station = Station();
  const int job = JobOf(static_cast<int>(state.range(0)));
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), job, "P");
  std::chrono::duration<double> refreshing{0};
  station.statements.clear();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Refresh(job);
    refreshing += std::chrono::steady_clock::now() - start;
  }
  if (!station.dialogs.shown.empty()) state.SkipWithError("The refresh showed a message");
  state.counters["bare_scans"] = refreshing.count() / state.iterations() / bare_scan;
  state.counters["statements"] =
      static_cast<double>(station.statements.size()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChartRefresh)->Arg(100)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks(argc, argv); }
