// Saves readings of job 1's parameter "P" through the save road, as a station would, and prints a
// line for each once the database has answered: "stored VALUE" after the commit, or "refused "
// and what the operator was told.
//
//   reading_writer CONNECTION_STRING COUNT FIRST PAUSE
//
// The readings run from FIRST up in steps of 0.0001, so that each can be told from the others. It
// prints "ready" once it has loaded the job, and starts when its input ends, so that two stations
// can be made to save at the same time. Between two readings it waits PAUSE milliseconds, as an
// operator would.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

#include "model/job_load.h"
#include "entry/save_road.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class SilentScreen : public EntryScreen {
 public:
  void ShowReadingText(int, int, const QString&) override {}
  void ReadingStored(const SavedReading&) override {}
  void ParameterReloaded(int, int) override {}
};

void Print(const QString& line) {
  std::fputs((line + u'\n').toUtf8().constData(), stdout);
  std::fflush(stdout);
}

int WriteReadings(const QString& connection_string, int count, double first,
                  std::chrono::milliseconds pause) {
  Sandbox station;
  Globals().Connection = Connection::Open(connection_string);
  LoadedJob load = LoadJobData(1, "P", false);
  SilentScreen screen;
  ReadingSaver saver(load.Jobs, load.Work, screen);
  saver.SetShown(0, 0, ChartCode::kXBarR);
  Print("ready");
  while (std::getchar() != EOF) {
  }
  for (int i = 0; i < count; ++i) {
    if (i > 0) std::this_thread::sleep_for(pause);
    const QString value = QString::number(first + i / 1e4, 'f', 4);
    station.dialogs.shown.clear();
    const SaveOutcome outcome = saver.SaveReading({.text = value});
    Print(outcome == SaveOutcome::kStored ? "stored " + value
                                          : "refused " + station.dialogs.Texts().join(" / "));
  }
  return 0;
}

}  // namespace
}  // namespace spc

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 5) {
    std::fputs("usage: reading_writer CONNECTION_STRING COUNT FIRST PAUSE\n", stderr);
    return 2;
  }
  return spc::WriteReadings(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), std::atof(argv[3]),
                            std::chrono::milliseconds(std::atoi(argv[4])));
}
