// The main program of a benchmark: Qt without a display, then every benchmark registered.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace spc {

// `Application` is QApplication for benchmarks that paint widgets, QGuiApplication for those that
// only lay out texts.
template <typename Application = QCoreApplication>
int RunBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace spc
