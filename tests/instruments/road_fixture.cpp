/*
 * Stores job 1 with its instruments in the test database, loads it and passes records to the road
 * without a real gauge. Instruments and parameters are added first; Load then builds the saver and
 * the road over the shared jobs and grid, and Receive needs that road to exist. The listening
 * variant swaps in a road with the default host and an attached window, so records arrive through
 * the callback, and ShowJob changes the job beneath that same road.
 */
#include "road_fixture.h"

#include "platform/environment.h"
#include "shared/global_settings.h"
#include "model/job_load.h"

namespace spc {

void RoadScreen::ShowReadingText(int job_index, int parameter_index, const QString& text) {
  grid_.at(jobs_.at(job_index).Parameters.at(parameter_index).GridRow)[kLastReadingColumn] = text;
}

// AddParameter returns references into this vector. Room for eight keeps them valid while more are
// added; a ninth would move the elements.
RoadTest::RoadTest() { parameters.reserve(8); }

JobFixture& RoadTest::AddParameter(const QString& code, const QString& instrument) {
  JobFixture& added = parameters.emplace_back(ParameterKey{1, code});
  // The size is taken after the insertion, so the first parameter gets SequenceNo 1.
  added.Parameter({{"InstrumentNo", instrument}, {"SequenceNo", std::ssize(parameters)}});
  return added;
}

void RoadTest::AddInstrument(const QString& instrument, const QString& port,
                             const Columns& columns) {
  // An existing row of the same number gives way, so a test can redefine an instrument. Its type
  // equals its number, which is how a row in InstrumentType links it to an interface.
  Execute(Sql("delete from Instrument where InstrumentNo = {}", instrument));
  Columns all = {{"InstrumentNo", instrument}, {"PortNo", port}, {"InstrumentType", instrument}};
  all.insert(all.end(), columns.begin(), columns.end());
  Execute(InsertInto(Sql("Instrument"), all));
}

void RoadTest::AddInterface(const QString& code, const Columns& columns) {
  Columns all = {{"InterfaceCode", code}};
  all.insert(all.end(), columns.begin(), columns.end());
  Execute(InsertInto(Sql("InstrumentInterface"), all));
}

void RoadTest::Load() {
  jobs.clear();
  for (const JobFixture& parameter : parameters) {
    LoadedJob loaded = LoadJobData(1, parameter.key().code, false);
    if (jobs.empty()) {
      jobs = std::move(loaded.Jobs);
      station = loaded.Station;
    } else {
      // Each load yields a job with one parameter in front; the first supplies the job and
      // station, and later ones add just their parameter to it.
      jobs.front().Parameters.push_back(loaded.Jobs.front().Parameters.front());
    }
  }
  tables.ports = UpdateInsrumentDetails(jobs, false, tables.ruvo_present);
  tables.displays = InstDetails(jobs);
  grid = PopulateReadings(jobs);
  saver.emplace(jobs, work, screen);
  saver->SetManned(station.manned);
  road.emplace(jobs, grid, *saver,
               RoadHost{.pump_events = [] {}, .pause = [](std::chrono::milliseconds) {}});
  road->SetTables(tables, station);
}

ListeningRoadTest::ListeningRoadTest() {
  Globals().ComputerName = "STATION1";
  AddInterface("SER", {{"SerialPort", "1"}, {"InterfaceDLL", "Serial.Gauge"}});
  Execute(Sql("insert into InstrumentType values ('GAUGE1', 'SER'), ('GAUGE2', 'SER')"));
}

ListeningRoadTest::~ListeningRoadTest() {
  // The callback dereferences the road, so no record may be delivered between these two steps.
  road.reset();
  DetachControl(window);
}

void ListeningRoadTest::Listen() {
  Load();
  // This replaces the road made by Load, whose host does nothing on event passes and pauses, so
  // the tables must be set again.
  road.emplace(jobs, grid, *saver, RoadHost{});
  road->SetTables(tables, station);
  DetachControl(window);
  window = AttachControl(control, [this](const DataRecord& r) { road->CaptureData(r); });
  road->ListnerObject(true, window);
}

void ListeningRoadTest::AddSwitch() {
  for (const char* channel : {"1", "2", "3"}) {
    const QString instrument = QString("SW") + channel;
    Execute(Sql("insert into InstrumentType values ({}, 'SER')", instrument));
    // The three instruments share one line and differ by ChannelNo.
    AddInstrument(instrument, line.Path(), {{"ChannelNo", channel}});
    AddParameter(QString("P") + channel, instrument)
        .Parameter({{"AckChannelNo", "3"}})
        .Job({{"SingleSwitch", "Y"}, {"SingleInstrument", "N"}});
  }
}

void ListeningRoadTest::ShowJob(int job_serial_no, const QString& code) {
  LoadedJob loaded = LoadJobData(job_serial_no, code, false);
  // The vector is refilled in place because the screen keeps references to jobs and grid. Listen
  // must have run before, as its road and window are reused.
  jobs = std::move(loaded.Jobs);
  station = loaded.Station;
  tables.ports = UpdateInsrumentDetails(jobs, false, tables.ruvo_present);
  tables.displays = InstDetails(jobs);
  grid = PopulateReadings(jobs);
  road->SetTables(tables, station);
  road->ListenToJobsShown(window);
}

void RoadTest::Receive(const QString& port, const QString& reading, const QString& channel) {
  road->CaptureData({.PortNo = port,
                     .StationNo = "STATION1",
                     .DateTime = Now().toString(Qt::ISODate),
                     .ChannelNo = channel,
                     .ReadingArr = reading.split(u'#')});
}

QStringList RoadTest::Readings(const QString& code) const {
  return RowsOf(
      Sql("select Reading from JobReading where PartParaCode = {} "
          "order by SampleNo, ReadingSerialNo",
          code));
}

}  // namespace spc
