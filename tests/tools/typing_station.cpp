// A station of its own that shows job 1's parameter "P" and types readings into its grid as an
// operator does, for the tests that run two stations on one job of a server.
//
// The first line of its input is the connection string; it prints "ready" once the control has
// loaded the job. Each later line is a reading, typed into the grid's current cell and closed with
// Enter; once the control has settled, it prints
// "typed" and the texts of the boxes that the reading raised, each of them answered Yes.
#include <QTableWidget>

#include <cstdio>
#include <iostream>
#include <string>

#include "controlchart/ocx_control_chart.h"
#include "support/grid_typing.h"
#include "support/offscreen_application.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

void PrintLine(const QString& line) {
  std::fputs((line + u'\n').toUtf8().constData(), stdout);
  std::fflush(stdout);
}

int TypeReadings() {
  std::string connection_string;
  if (!std::getline(std::cin, connection_string)) return 2;
  Sandbox station;
  OcxControlChart chart;
  chart.resize(1024, 700);
  SetUpStation(chart, QString::fromStdString(connection_string),
               {.page = 60, .form = "frmMonitor"});
  chart.SetDatabase("POSTGRESQL");
  Settle();
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  PrintLine("ready");
  for (std::string line; std::getline(std::cin, line);) {
    station.dialogs.shown.clear();
    TypeIntoGrid(grid, QString::fromStdString(line));
    PrintLine(("typed " + station.dialogs.Texts().join(" / ")).trimmed());
  }
  return 0;
}

}  // namespace
}  // namespace spc

int main(int argc, char** argv) {
  const auto application = spc::OffscreenApplication(argc, argv);
  return spc::TypeReadings();
}
