// Loading jobs of 100, 100,000 and 1,000,000 readings, against the bare scan of its readings.
//
// Counters: bare_scans, the fastest load in fastest bare scans of the same job; statements, how
// many the load sends; reading_rows, the reading rows it receives per reading; bytes_per_reading,
// the heap that the loaded job holds per reading.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>

#include <map>
#include <vector>

#include "model/job_load.h"
#include "support/fixture_readings.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

// Forwards to the real connection and counts what each statement gives.
class CountingConnection final : public Connection {
 public:
  explicit CountingConnection(std::shared_ptr<Connection> inner) : inner_(std::move(inner)) {}

  bool IsEmbedded() const override { return true; }

  int statements = 0;
  long reading_rows = 0;

 private:
  int Send(const std::string& statement, size_t, BoundValues values,
           const RowVisitor& visit) override {
    ++statements;
    const bool readings = statement.find("JobReading") != std::string::npos;
    return inner_->Run(statement, values, [&](const Row& row) {
      reading_rows += readings;
      if (visit) visit(row);
    });
  }
  void Begin() override { throw std::logic_error("A load writes nothing"); }
  void Commit() override {}
  void Rollback() noexcept override {}

  std::shared_ptr<Connection> inner_;
};

// One database with job 1 of 100 readings, job 2 of 100,000 and job 3 of 1,000,000, made once for
// all benchmarks.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    for (const auto& [job, readings] : {std::pair{1, 100}, {2, 100'000}, {3, 1'000'000}}) {
      AddWanderingJob(job, readings, {{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 25}});
    }
    return sandbox;
  }();
  return *station;
}

int JobOf(int readings) { return readings == 100 ? 1 : readings == 100'000 ? 2 : 3; }

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_BareScan(benchmark::State& state) {
  const Sandbox& station = Station();
  double seconds = 0;
  for (auto _ : state) {
    seconds = BareScanSeconds(station.DatabaseFile(), JobOf(state.range(0)), "P");
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_BareScan)
    ->Arg(100)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_JobLoad(benchmark::State& state) {
  Sandbox& station = Station();
  const int readings = static_cast<int>(state.range(0));
  const int job = JobOf(readings);
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), job, "P");

  // The fastest of each, so that other work on the machine weighs on neither.
  double fastest_load = 1e9;
  for (auto _ : state) {
    fastest_load = std::min(fastest_load, FastestSeconds(1, [&] {
                              const LoadedJob load = LoadJobData(job, "P", false);
                              benchmark::DoNotOptimize(load.Jobs.data());
                            }));
  }
  station.statements.clear();

  const std::shared_ptr<Connection> plain = Globals().Connection;
  const auto counting = std::make_shared<CountingConnection>(plain);
  Globals().Connection = counting;
  const size_t heap_before = HeapInUse();
  const LoadedJob load = LoadJobData(job, "P", false);
  const size_t heap_after = HeapInUse();
  Globals().Connection = plain;
  if (!station.dialogs.shown.empty()) state.SkipWithError("The load showed a message");
  if (load.Jobs.at(0).Parameters.at(0).Readings.size() != static_cast<size_t>(readings)) {
    state.SkipWithError("The load missed readings");
  }

  state.counters["bare_scans"] = fastest_load / bare_scan;
  state.counters["statements"] = counting->statements;
  state.counters["reading_rows"] = static_cast<double>(counting->reading_rows) / readings;
  state.counters["bytes_per_reading"] = static_cast<double>(heap_after - heap_before) / readings;
}
BENCHMARK(BM_JobLoad)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobLoad)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks(argc, argv); }
