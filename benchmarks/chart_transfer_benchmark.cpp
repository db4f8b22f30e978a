// The chart-table transfers of 100,000 readings, against a bare INSERT ... SELECT that copies the
// same readings into the same table.
//
// Counter: bare_copies, the fastest transfer in fastest bare copies of the same rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "shared/query.h"
#include "charttables/median_transfer.h"
#include "charttables/moving_range_transfer.h"
#include "charttables/x_chart_transfer.h"
#include "support/fixture_readings.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

constexpr int kReadings = 100'000;

// One database with one parameter of 100,000 readings in samples of 5, made once.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    AddWanderingJob(1, kReadings);
    return sandbox;
  }();
  return *station;
}

ChartFetch Fetch() {
  ChartFetch fetch{.serial = 1, .station = "STATION1", .user = "ANNA"};
  fetch.job = {.JobSerialNo = 1, .PartNo = "PART1", .ProcessCode = "TURN", .MachineNo = "M1"};
  fetch.parameter.JobSerialNo = 1;
  fetch.parameter.PartParaCode = "P";
  fetch.parameter.SampleSize = 5;
  fetch.parameter.Precision = 3;
  return fetch;
}

// Copies `fetch` and checks that the transfer wrote `rows` rows.
void BM_Transfer(benchmark::State& state, void (*transfer)(ChartFetch&), int rows) {
  Sandbox& station = Station();
  const double bare = BareCopySeconds();
  double fastest = 1e9;
  for (auto _ : state) {
    EmptyChartDetails();
    ChartFetch fetch = Fetch();
    fastest = std::min(fastest, FastestSeconds(1, [&] { transfer(fetch); }));
  }
  if (!station.dialogs.shown.empty()) state.SkipWithError("The transfer showed a message");
  const int written = QueryInt(Sql("select count(*) from XDetail")) +
                      QueryInt(Sql("select count(*) from XMRDetail")) +
                      QueryInt(Sql("select count(*) from MedianDetail"));
  if (written != rows) state.SkipWithError("The transfer missed rows");
  state.counters["bare_copies"] = fastest / bare;
}
BENCHMARK_CAPTURE(
    BM_Transfer, individuals, [](ChartFetch& fetch) { TransferXChartData(fetch); }, kReadings)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_Transfer, moving_range, [](ChartFetch& fetch) { TransferXMRChartData(fetch); }, kReadings)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
// A point per sample of five.
BENCHMARK_CAPTURE(BM_Transfer, median, TransferMedianChartData, kReadings / 5)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks(argc, argv); }
