// The chart-table transfers of 100,000 readings, against a bare INSERT ... SELECT that copies the
// same readings into the same table.
//
// Counter: bare_copies, the fastest transfer in fastest bare copies of the same rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <vector>

#include "charttables/median_transfer.h"
#include "charttables/moving_range_transfer.h"
#include "charttables/x_chart_transfer.h"
#include "shared/query.h"
#include "support/job_fixture.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

constexpr int kReadings = 100'000;

// One database with one parameter of 100,000 readings in samples of 5, made once.
Sandbox& Station() {
  static Sandbox* station = [] {
    auto* sandbox = new Sandbox;
    sandbox->OpenDatabase();
    std::vector<double> values(kReadings);
    for (int i = 0; i < kReadings; ++i) values[i] = 10 + (i * 7919 % 101 - 50) / 100.0;
    JobFixture().Parameter({{"SampleSize", 5}}).Readings(values);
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

// The fastest of a few runs of `copy`, each into emptied tables.
double FastestSeconds(const std::function<void()>& copy, int runs) {
  double fastest = 1e9;
  for (int run = 0; run < runs; ++run) {
    Execute(Sql("delete from XDetail"));
    Execute(Sql("delete from XMRDetail"));
    Execute(Sql("delete from MedianDetail"));
    const auto start = std::chrono::steady_clock::now();
    copy();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, took.count());
  }
  return fastest;
}

void BareCopy() {
  Execute(
      Sql("insert into XDetail (ReadingNo, ChartSerialNumber, XValue, SampleDateTime, "
          "StationNo, BatchNo, RollNo, SampleNo) select ReadingSerialNo, 1, Reading, "
          "ReadingDate, 'STATION1', BatchNo, RollNo, SampleNo from JobReading "
          "where JobSerialNo = 1 and PartParaCode = 'P'"));
}

// Copies `fetch` and checks that the transfer wrote `rows` rows.
void BM_Transfer(benchmark::State& state, void (*transfer)(ChartFetch&), int rows) {
  Sandbox& station = Station();
  const double bare = FastestSeconds(BareCopy, 3);
  double fastest = 1e9;
  for (auto _ : state) {
    ChartFetch fetch = Fetch();
    fastest = std::min(fastest, FastestSeconds([&] { transfer(fetch); }, 1));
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
