// A refresh of the control for a job of 500 readings, painting included, against a plain repaint
// of the same control.
//
// Counter: repaints, the fastest refresh in fastest plain repaints.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <vector>

#include "controlchart/ocx_control_chart.h"
#include "support/control_on_screen.h"
#include "support/job_fixture.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

constexpr int kReadings = 500;

template <typename Work>
double FastestSeconds(benchmark::State& state, Work work) {
  double fastest = 1e9;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, took.count());
  }
  return fastest;
}

void BM_RefreshInRepaints(benchmark::State& state) {
  Sandbox station;
  station.OpenDatabase();
  std::vector<double> values(kReadings);
  for (int i = 0; i < kReadings; ++i) values[i] = 10 + (i * 7919 % 101 - 50) / 100.0;
  JobFixture().Parameter({{"SampleSize", 5}}).Readings(values);

  OcxControlChart chart;
  ShowFixtureJob(chart, station);
  QApplication::processEvents();

  // Both paint as the event loop does, once the posted updates are handled.
  double repaint = 1e9;
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    chart.update();
    for (QWidget* child : chart.findChildren<QWidget*>()) child->update();
    QApplication::processEvents();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    repaint = std::min(repaint, took.count());
  }
  const double refresh = FastestSeconds(state, [&] {
    chart.SetDatabase("SQLITE");
    QApplication::processEvents();
  });
  if (!station.dialogs.shown.empty()) state.SkipWithError("The refresh showed a message");
  state.counters["repaints"] = refresh / repaint;
}
BENCHMARK(BM_RefreshInRepaints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QApplication>(argc, argv); }
