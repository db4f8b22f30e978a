// Readings typed into the control's grid, each saved and redrawn, for a job of 500 readings and
// one of 100,000, against a plain repaint of the control and the bare scan of the job's readings.
//
// Counters: bare_scans and repaints, the fastest typed reading that leaves its sample open, with
// its save and redraw; completing_bare_scans and completing_repaints, the same for a reading that
// completes its sample.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <vector>

#include "controlchart/ocx_control_chart.h"
#include "support/control_on_screen.h"
#include "support/job_fixture.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"
#include "support/yardstick.h"

namespace spc {
namespace {

constexpr int kSampleSize = 5;

void Settle() {
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PlainRepaint(OcxControlChart& chart) {
  double fastest = 1e9;
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    chart.update();
    for (QWidget* child : chart.findChildren<QWidget*>()) child->update();
    QApplication::processEvents();
    fastest = std::min(fastest, Seconds(start));
  }
  return fastest;
}

// Types 10.05 and Enter into the first empty reading cell of the pending column.
void TypeReading(QTableWidget& grid, int row) {
  grid.setCurrentCell(row, grid.columnCount() - 1);
  QTest::keyClick(&grid, '1');
  auto* editor = grid.findChild<QLineEdit*>("txtReadingEditor");
  QTest::keyClicks(editor, "0.05");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
}

void BM_TypedReading(benchmark::State& state) {
  const int readings = static_cast<int>(state.range(0));
  Sandbox station;
  station.OpenDatabase();
  std::vector<double> values(readings);
  for (int i = 0; i < readings; ++i) values[i] = 10 + (i * 7919 % 101 - 50) / 100.0;
  JobFixture()
      .Parameter({{"SampleSize", kSampleSize}, {"UCLXBar", 11}, {"LCLXBar", 9}})
      .Readings(values);
  const double bare_scan = BareScanSeconds(station.DatabaseFile(), 1, "P");

  OcxControlChart chart;
  ShowFixtureJob(chart, station, "frmMonitor");
  Settle();
  const double repaint = PlainRepaint(chart);
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");

  double fastest = 1e9;
  double fastest_completing = 1e9;
  for (auto _ : state) {
    for (int reading = 1; reading <= kSampleSize; ++reading) {
      const auto start = std::chrono::steady_clock::now();
      TypeReading(grid, reading);
      const double took = Seconds(start);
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
BENCHMARK(BM_TypedReading)->Arg(500)->Arg(100'000)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) { return spc::RunBenchmarks<QApplication>(argc, argv); }
