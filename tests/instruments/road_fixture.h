// Job 1 with parameters measured by instruments on ports, loaded for automatic mode, and the
// instrument road of a control without a window.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "instruments/instrument_road.h"
#include "support/job_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

namespace spc {

// Shows what the save road shows in the rows of the entry table, as the control does.
class RoadScreen : public EntryScreen {
 public:
  RoadScreen(std::vector<JobRecord>& jobs, ParameterEntryTable& grid) : jobs_(jobs), grid_(grid) {}
  void ShowReadingText(int job_index, int parameter_index, const QString& text) override;
  void ReadingStored(const SavedReading&) override {}
  void ParameterReloaded(int, int) override {}

 private:
  std::vector<JobRecord>& jobs_;
  ParameterEntryTable& grid_;
};

class RoadTest : public DatabaseTest {
 protected:
  RoadTest();

  // A parameter of job 1, in the order of the calls, measured by `instrument`.
  JobFixture& AddParameter(const QString& code, const QString& instrument = "GAUGE1");
  // The instrument on `port`, of the interface `code` ("" for none).
  void AddInstrument(const QString& instrument, const QString& port, const Columns& columns = {});
  void AddInterface(const QString& code, const Columns& columns);
  // Loads the parameters and the tables of automatic mode into a new road.
  void Load();
  void Receive(const QString& port, const QString& reading, const QString& channel = {});
  // The readings stored for the parameter, in their order.
  QStringList Readings(const QString& code) const;

  std::vector<JobFixture> parameters;
  std::vector<JobRecord> jobs;
  ParameterEntryTable grid;
  ParameterInWork work;
  RoadScreen screen{jobs, grid};
  InstrumentTables tables;
  StationSettings station;
  std::optional<ReadingSaver> saver;
  std::optional<InstrumentRoad> road;
};

// The road with real event passes, listening on the instruments' lines through a window, as in
// automatic mode. GAUGE1 and GAUGE2 are plain serial gauges of the interface SER.
class ListeningRoadTest : public RoadTest {
 protected:
  ListeningRoadTest();
  ~ListeningRoadTest() override;

  void Listen();
  // P1 to P3 of a job driven by one switch, on channels 1 to 3 of the line, each signalled on
  // acknowledgement channel 3.
  void AddSwitch();
  // As the host shows another job: parameter `code` of job `job_serial_no` takes the place of the
  // jobs loaded, and the road listens to its instruments.
  void ShowJob(int job_serial_no, const QString& code);

  QObject control;
  WindowHandle window = 0;
  PseudoTerminal line;
};

}  // namespace spc
