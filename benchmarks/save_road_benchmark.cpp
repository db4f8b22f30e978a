// Saving readings into a job of 500 readings and one of 100,000, against the bare scan of its
// readings.
//
// Counters: bare_scans, the fastest save of a reading in fastest bare scans of the same job;
// completing_bare_scans, the same for a reading that completes its sample; statements, how many a
// completing save sends.
#include <benchmark/benchmark.h>

#include "model/job_load.h"
#include "entry/save_road.h"
#include "support/fixture_readings.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

constexpr int kSampleSize = 5;

// Takes the saver's callbacks without drawing anything, so the timings hold the save alone.
// Reloads are counted because a single one would put the cost of loading the job into a save's
// time.
class SilentScreen : public EntryScreen {
 public:
  void ShowReadingText(int, int, const QString&) override {}
  void ReadingStored(const SavedReading&) override {}
  void ParameterReloaded(int, int) override { ++reloads; }
  int reloads = 0;
};

// Made once and never freed. The jobs are shared state: each iteration of the benchmark leaves
// five more readings in its job.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    for (const auto& [job, readings] : {std::pair{1, 500}, {2, 100'000}}) {
      AddWanderingJob(job, readings,
                      {{"UCLXBar", 11},
                       {"LCLXBar", 9},
                       {"RepetativeReCalc", "Y"},
                       {"RecalcLimitAfterSamples", 25},
                       {"CpkPpkLastSamples", 25}});
    }
    return sandbox;
  }();
  return *station;
}

void BM_SaveReading(benchmark::State& state) {
  Sandbox& station = Station();
  const int readings = static_cast<int>(state.range(0));
  const int job = readings == 500 ? 1 : 2;
  // Scanned before any save, so the yardstick covers the job at its starting size.
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), job, "P");
  LoadedJob load = LoadJobData(job, "P", false);
  SilentScreen screen;
  ReadingSaver saver(load.Jobs, load.Work, screen);
  saver.SetShown(0, 0, ChartCode::kXBarR);

  double fastest = 1e9;
  double fastest_completing = 1e9;
  size_t completing_statements = 0;
  for (auto _ : state) {
    // One iteration fills one sample. Both jobs start with a multiple of five readings, so
    // readings 1 to 4 leave the sample open and reading 5 completes it, for every iteration.
    for (int reading = 1; reading <= kSampleSize; ++reading) {
      // Cleared before each save, outside the timed part, so that the count read after reading 5
      // belongs to that save alone and not to the four before it.
      station.statements.clear();
      const double took = FastestSeconds(1, [&] {
        if (saver.SaveReading({.text = "10.05"}) != SaveOutcome::kStored) {
          state.SkipWithError("A reading was not stored");
        }
      });
      if (reading < kSampleSize) fastest = std::min(fastest, took);
      if (reading == kSampleSize) {
        fastest_completing = std::min(fastest_completing, took);
        completing_statements = station.statements.size();
      }
    }
  }
  // A message or a reload means that something other than a plain save was timed, so the run is
  // reported as an error.
  if (!station.dialogs.shown.empty() || screen.reloads > 0) {
    state.SkipWithError("The save showed a message or reloaded");
  }
  state.counters["bare_scans"] = fastest / bare_scan;
  state.counters["completing_bare_scans"] = fastest_completing / bare_scan;
  state.counters["statements"] = static_cast<double>(completing_statements);
}
BENCHMARK(BM_SaveReading)->Arg(500)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks(argc, argv); }
