// A refresh of the control, painting included, for a job of 500 readings against a plain repaint
// of the same control, and for jobs of 100,000 and 1,000,000 readings against the bare scan of
// their readings.
//
// Counters: repaints, the fastest refresh in fastest plain repaints; bare_scans, the same in
// fastest bare scans.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controlchart/ocx_control_chart.h"
#include "support/control_on_screen.h"
#include "support/fixture_readings.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

void BM_ControlRefresh(benchmark::State& state) {
  Sandbox station;
  station.OpenDatabase();
  AddWanderingJob(1, static_cast<int>(state.range(0)));
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), 1, "P");

  OcxControlChart chart;
  ShowFixtureJob(chart, station.ConnectionString());
  QApplication::processEvents();
  const double repaint = PlainRepaintSeconds(chart);
  double refresh = 1e9;
  for (auto _ : state) {
    refresh = std::min(refresh, FastestSeconds(1, [&] {
                         chart.SetDatabase("SQLITE");
                         QApplication::processEvents();
                       }));
  }
  if (!station.dialogs.shown.empty()) state.SkipWithError("The refresh showed a message");
  state.counters["repaints"] = refresh / repaint;
  state.counters["bare_scans"] = refresh / bare_scan;
}
BENCHMARK(BM_ControlRefresh)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlRefresh)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QApplication>(argc, argv); }
