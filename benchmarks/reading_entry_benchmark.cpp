// Readings typed into the control's grid, each saved and redrawn, for jobs of 500, 100,000 and
// 1,000,000 readings, against a plain repaint of the control and the bare scan of the job's
// readings.
//
// Counters: bare_scans and repaints, the fastest typed reading that leaves its sample open, with
// its save and redraw; completing_bare_scans and completing_repaints, the same for a reading that
// completes its sample.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>

#include "controlchart/ocx_control_chart.h"
#include "support/control_on_screen.h"
#include "support/fixture_readings.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

constexpr int kSampleSize = 5;

void BM_TypedReading(benchmark::State& state) {
  const int readings = static_cast<int>(state.range(0));
  Sandbox station;
  station.OpenDatabase();
  AddWanderingJob(1, readings, {{"UCLXBar", 11}, {"LCLXBar", 9}});
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), 1, "P");

  OcxControlChart chart;
  ShowFixtureJob(chart, station.ConnectionString(), "frmMonitor");
  Settle();
  const double repaint = PlainRepaintSeconds(chart);
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");

  double fastest = 1e9;
  double fastest_completing = 1e9;
  for (auto _ : state) {
    for (int reading = 1; reading <= kSampleSize; ++reading) {
      const double took = FastestSeconds(1, [&] { TypeReading(grid, reading); });
      (reading < kSampleSize ? fastest : fastest_completing) =
          std::min(reading < kSampleSize ? fastest : fastest_completing, took);
    }
  }
  const int expected = readings + kSampleSize * static_cast<int>(state.iterations());
  if (QueryInt(Sql("select count(*) from JobReading")) != expected) {
    state.SkipWithError("Not every typed reading was stored");
  }
  if (!station.dialogs.shown.empty()) state.SkipWithError("A message was shown");
  state.counters["bare_scans"] = fastest / bare_scan;
  state.counters["completing_bare_scans"] = fastest_completing / bare_scan;
  state.counters["repaints"] = fastest / repaint;
  state.counters["completing_repaints"] = fastest_completing / repaint;
}
BENCHMARK(BM_TypedReading)
    ->Arg(500)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QApplication>(argc, argv); }
