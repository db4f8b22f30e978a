// The peak memory of a station that shows a job of 500 readings, and one of 1,000,000: the control
// loads it, paints it, is refreshed and takes a sample of five typed readings. Each is measured in
// a process of its own, so that making the job weighs nothing.
//
// Counter: megabytes, the largest resident set of that process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTableWidget>

#include <cstdio>
#include <string_view>

#include "controlchart/ocx_control_chart.h"
#include "support/control_on_screen.h"
#include "support/fixture_readings.h"
#include "support/run_benchmarks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

constexpr std::string_view kShow = "--show";

// In the process of its own: shows job 1 of `database_file`, and prints the peak in kilobytes.
int ShowJob(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  const Sandbox station;
  {
    OcxControlChart chart;
    ShowFixtureJob(chart, "Provider=SQLite;Data Source=" + QString::fromLocal8Bit(argv[2]),
                   "frmMonitor");
    Settle();
    chart.SetDatabase("SQLITE");
    Settle();
    auto& grid = *chart.findChild<QTableWidget*>("grdReading");
    for (int row = 1; row <= 5; ++row) TypeReading(grid, row);
    if (!station.dialogs.shown.empty()) return 1;
  }
  // VmHWM is the peak of this program alone: the resident set of the process that started it,
  // which getrusage counts in after a fork and an exec, stays out.
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) std::printf("%s\n", line.mid(6).trimmed().split(' ')[0].data());
  }
  return 0;
}

void BM_PeakMemory(benchmark::State& state) {
  Sandbox station;
  station.OpenDatabase();
  AddWanderingJob(1, static_cast<int>(state.range(0)));
  double megabytes = 0;
  for (auto _ : state) {
    QProcess shown;
    shown.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kShow), station.DatabaseFile()});
    if (!shown.waitForFinished(-1) || shown.exitCode() != 0) {
      state.SkipWithError("The job could not be shown without a message");
      break;
    }
    megabytes = shown.readAllStandardOutput().trimmed().toDouble() / 1024;
  }
  state.counters["megabytes"] = megabytes;
}
BENCHMARK(BM_PeakMemory)->Arg(500)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spc

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == spc::kShow) return spc::ShowJob(argc, argv);
  return spc::RunBenchmarks<QApplication>(argc, argv);
}
