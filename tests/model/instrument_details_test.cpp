// The station's settings and the tables of the instruments that feed the loaded parameters.
#include "model/instrument_details.h"

#include <gmock/gmock.h>

#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

// Adds a loader for jobs with several parameters to the database fixture, because each load is
// made for one parameter code.
class InstrumentDetailsTest : public DatabaseTest {
 protected:
  // Job 1's parameters of the codes, as one job.
  std::vector<JobRecord> Load(const QStringList& codes) {
    std::vector<JobRecord> jobs;
    for (const QString& code : codes) {
      LoadedJob loaded = LoadJobData(1, code, false);
      // The first load supplies the job with its header; later loads add their parameter to it.
      // The order of the codes thus becomes the order of the parameters, on which the indices in
      // the tests depend.
      if (jobs.empty()) {
        jobs = std::move(loaded.Jobs);
      } else {
        // front() needs a loaded job, so each code must already be a parameter of job 1.
        jobs.front().Parameters.push_back(loaded.Jobs.front().Parameters.front());
      }
    }
    return jobs;
  }
};

TEST_F(InstrumentDetailsTest, AStationIsMannedOnlyByAY) {
  const struct {
    const char* manned;
    bool expected;
  } cases[] = {{"Y", true}, {"y", false}, {"N", false}, {nullptr, false}};
  for (const auto& c : cases) {
    Execute(Sql("delete from LocalMachine"));
    Execute(InsertInto(Sql("LocalMachine"),
                       {{"StationNo", "STATION1"},
                        {"ParallelPort", "LPT1"},
                        {"Manned", c.manned ? SqlValue(c.manned) : SqlValue(std::nullopt)}}));
    Globals().ComputerName = "STATION1";
    // Starts with the opposite of the expected value, so a call that leaves the flag alone fails.
    StationSettings station{.manned = !c.expected};
    SetStationType(station);
    EXPECT_EQ(station.manned, c.expected) << (c.manned ? c.manned : "NULL");
    EXPECT_EQ(station.parallel_port, "LPT1");
  }
  Execute(Sql("delete from LocalMachine"));
  // Without a row for the station, manned falls back to false but the port keeps the value it had.
  StationSettings station{.manned = true, .parallel_port = "LPT2"};
  SetStationType(station);
  EXPECT_FALSE(station.manned);
  EXPECT_EQ(station.parallel_port, "LPT2");
}

TEST_F(InstrumentDetailsTest, EachInstrumentGetsOneRowAndMissingSettingsStayEmpty) {
  // The two interfaces differ in what they hold: ADR has a serial port and a count of values per
  // dump, NUL has NULL in both.
  Execute(
      Sql("insert into InstrumentInterface (InterfaceCode, InterfaceDLL, SerialPort, "
          "NoParametersPerDump) values ('ADR', 'Adr.Gauge', '2', 4), ('NUL', NULL, NULL, "
          "NULL)"));
  Execute(Sql("insert into InstrumentType values ('TA', 'ADR'), ('TN', 'NUL')"));
  Execute(
      Sql("insert into Instrument (InstrumentNo, InstrumentType, PortNo, ChannelNo, "
          "InstIdCommand, DisplayPortNo, BaudRate) values ('G1', 'TA', 'COM1', '5', 'ID7', "
          "'COM4', '4800'), ('G2', 'TN', 'COM2', '6', NULL, NULL, NULL)"));
  JobFixture({1, "A"}).Parameter({{"InstrumentNo", "G1"}, {"AckChannelNo", "3"}});
  JobFixture({1, "B"}).Parameter({{"InstrumentNo", "G1"}, {"SequenceNo", 2}});
  JobFixture({1, "C"}).Parameter({{"InstrumentNo", "G2"}, {"SequenceNo", 3}});
  // No Instrument row exists for NONE, which tests a parameter whose instrument is unknown.
  JobFixture({1, "D"}).Parameter({{"InstrumentNo", "NONE"}, {"SequenceNo", 4}});
  std::vector<JobRecord> jobs = Load({"A", "B", "C", "D"});
  bool ruvo = false;
  const std::vector<InstrumentPortRow> rows = UpdateInsrumentDetails(jobs, false, ruvo);
  // Four parameters give three rows, because A and B share G1.
  ASSERT_EQ(rows.size(), 3u);
  // An addressed serial interface tells its instruments apart by their id command.
  EXPECT_EQ(rows[0].channel, "ID7");
  EXPECT_EQ(rows[0].values_per_dump, "4");
  EXPECT_EQ(rows[0].parameter_index, 0);
  const ParameterRecord& a = jobs[0].Parameters[0];
  EXPECT_EQ(a.ChannelNo, "ID7");
  EXPECT_EQ(a.InterfaceCode, "ADR");
  // The acknowledge channel comes from the parameter's own setting and survives the update.
  EXPECT_EQ(a.AckChannelNo, "3");
  // B shares A's instrument and keeps its own fields; a NULL serial port leaves the channel out.
  EXPECT_EQ(jobs[0].Parameters[1].InterfaceCode, "");
  EXPECT_EQ(rows[1].channel, "6");
  // A NULL count of values per dump reads as 0, not as an empty text.
  EXPECT_EQ(rows[1].values_per_dump, "0");
  EXPECT_EQ(jobs[0].Parameters[2].ChannelNo, "");
  // The unknown instrument still gets its row, with an empty port.
  EXPECT_EQ(rows[2].instrument_no, "NONE");
  EXPECT_EQ(rows[2].port, "");
  EXPECT_FALSE(ruvo);

  const std::vector<InstrumentDisplayRow> displays = InstDetails(jobs);
  // Unlike the port rows, the display rows are one for each parameter, so B repeats the settings
  // of G1 at index 1.
  ASSERT_EQ(displays.size(), 4u);
  EXPECT_EQ(displays[1].display_port, "COM4");
  EXPECT_EQ(displays[1].baud_rate, "4800");
  EXPECT_EQ(displays[3].port, "");
}

TEST_F(SandboxTest, RetrieveParameterGivesTheTrimmedTextBeforeTheSeparatorAndRefusesOneWithout) {
  EXPECT_EQ(RetrieveParameter("  A1 || Diameter"), "A1");
  // An empty text is a valid result when nothing stands before the separator. A missing separator
  // also gives an empty text, so the error box is what tells the two apart.
  EXPECT_EQ(RetrieveParameter("|| Diameter"), "");
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  EXPECT_EQ(RetrieveParameter("A1"), "");
  EXPECT_THAT(dialogs.Errors(), ElementsAre("5  Invalid argument RetrieveParameter()"));
}

}  // namespace
}  // namespace spc
