// What every benchmark measures against, and how it times itself: the bare scan, one pass over a
// parameter's readings straight through SQLite's C API; the plain repaint of a control on screen;
// and the bare copy of a parameter's readings into a chart table in one INSERT ... SELECT.
#pragma once

#include <QString>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <string>

namespace spc {

// Seconds for the fastest of a few bare scans of the parameter's JobReading rows (sample, serial
// number, value, date and time) in the database file, on a connection opened beforehand.
double BareScanSeconds(const QString& database_file, int job_serial_no, const std::string& code);

// Seconds for the fastest of 20 repaints of `control` and all its children, each painted as the
// event loop paints them once the posted updates are handled.
double PlainRepaintSeconds(QWidget& control);

// Seconds for the fastest of three copies of job 1's readings of parameter "P" into XDetail, on the
// thread's connection. The chart tables are emptied before each copy, and left empty.
double BareCopySeconds();

// Empties the station's detail tables of the variables charts.
void EmptyChartDetails();

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds for the fastest of `runs` runs of `work`, so that other work on the machine weighs
// little on the figure.
template <typename Work>
double FastestSeconds(int runs, Work work) {
  double fastest = 1e9;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    fastest = std::min(fastest, SecondsSince(start));
  }
  return fastest;
}

}  // namespace spc
