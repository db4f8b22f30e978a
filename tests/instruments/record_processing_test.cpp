// The capture queue and the roads of a record's values, without a window or a port, at a station
// whose numbers take a point and at one whose numbers take a decimal comma.
#include <gmock/gmock.h>

#include <QLocale>

#include "platform/environment.h"
#include "shared/global_settings.h"
#include "road_fixture.h"
#include "support/decimal_comma.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordProcessingTest : public RoadTest, public AtEitherStation {
 protected:
  // Parameters A (limits 6 to 16) and B (16 to 26) on one ordinary instrument on COM1.
  void TwoParametersOnCom1() {
    AddInstrument("GAUGE1", "COM1");
    AddParameter("A");
    AddParameter("B").Parameter({{"LSLValue", 16}, {"USLValue", 26}});
    Load();
  }
};

TEST_P(RecordProcessingTest, OneDrainSavesTheValuesOfAKnownPortAndDropsTheRest) {
  TwoParametersOnCom1();
  Receive("COM9", "1.5");
  EXPECT_THAT(road->CaptureQueue(), IsEmpty());
  Receive("COM1", "10.1#20.2#");
  EXPECT_THAT(Readings("A"), ElementsAre("10.1"));
  EXPECT_THAT(Readings("B"), ElementsAre("20.2"));
  EXPECT_THAT(road->CaptureQueue(), IsEmpty());
  EXPECT_FALSE(road->CaptureBusy());
  EXPECT_EQ(RowsOf(Sql("select ReadingMode from JobReading")), QStringList({"A", "A"}));
}

TEST_P(RecordProcessingTest, RecordsThatComeDuringADrainAreSavedByItInTheirOrder) {
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A");
  Load();
  int arrived = 0;
  // Each save lets the event loop run; one record arrives then, and one is unmatched.
  road.emplace(jobs, grid, *saver,
               RoadHost{.pump_events =
                            [&] {
                              if (arrived >= 3) return;
                              ++arrived;
                              Receive(arrived == 2 ? "COM9" : "COM1",
                                      QString::number(10 + arrived));
                            },
                        .pause = [](std::chrono::milliseconds) {}});
  road->SetTables(tables, station);
  Receive("COM1", "10");
  EXPECT_THAT(Readings("A"), ElementsAre("10", "11", "13"));
  EXPECT_FALSE(road->CaptureBusy());
}

TEST_P(RecordProcessingTest, TheHostStartsNoSecondDrainWhileOneRuns) {
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A");
  Load();
  bool nested = false;
  road.emplace(jobs, grid, *saver,
               RoadHost{.pump_events =
                            [&] {
                              if (std::exchange(nested, true)) return;
                              Receive("COM1", "12");
                              road->ProcessData();
                              EXPECT_TRUE(road->CaptureBusy());
                            },
                        .pause = [](std::chrono::milliseconds) {}});
  road->SetTables(tables, station);
  Receive("COM1", "11");
  EXPECT_THAT(Readings("A"), ElementsAre("11", "12"));
}

// Without the signal nothing needs the value as a number: a text stands in the parameter's row.
TEST_P(RecordProcessingTest, WithTheFrequencyCheckATextReachesTheGridUnsignalled) {
  Globals().SampleFrequencyCheck = true;
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A").Parameter({{"AckChannelNo", "3"}}).Job({{"SingleInstrument", "Y"}});
  AddParameter("B").Parameter({{"AckChannelNo", "3"}});
  Load();
  Receive("COM1", "abc#");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_EQ(grid[0][kLastReadingColumn], "abc");
  EXPECT_THAT(Readings("A"), IsEmpty());
  EXPECT_FALSE(road->CaptureBusy());
}

TEST_P(RecordProcessingTest, WithSkipCycleCheckARecordWithinTwoSecondsOfTheLastSaveIsARepeat) {
  Globals().SkipCycleCheck = true;
  AddInstrument("GAUGE1", "COM1", {{"ChannelNo", "1"}});
  AddParameter("A");
  Load();
  Receive("COM1", "10", "1");
  now = now.addSecs(2);
  Receive("COM1", "11", "1");
  now = now.addSecs(1);
  Receive("COM1", "12", "1");
  // A day later, at an earlier time of day, is no repeat.
  now = now.addDays(1).addSecs(-10);
  Receive("COM1", "13", "1");
  EXPECT_THAT(Readings("A"), ElementsAre("10", "12", "13"));
}

TEST_P(RecordProcessingTest, SeveralValuesGoToTheInstrumentsParametersInOrder) {
  AddInstrument("GAUGE1", "COM1");
  AddInstrument("GAUGE2", "COM2");
  for (const char* code : {"A", "B", "C", "D"}) AddParameter(code);
  AddParameter("E", "GAUGE2");
  Load();
  // The third value is shown as the fourth piece; a fifth value has no parameter.
  Receive("COM1", "10#11#12#13#");
  Receive("COM1", "7#8#9#10#11#12#");
  EXPECT_THAT(Readings("A"), ElementsAre("10", "7"));
  EXPECT_THAT(Readings("C"), ElementsAre("12", "9"));
  EXPECT_THAT(Readings("D"), ElementsAre("13", "10"));
  EXPECT_EQ(grid[2][kLastReadingColumn], "9");
  EXPECT_THAT(Readings("E"), IsEmpty());
}

TEST_P(RecordProcessingTest, ANonNumericValueOfAPlcEndsItsRecordWithLogLines) {
  AddInterface("PROTO", {{"SerialPort", "1"}});
  Execute(Sql("insert into InstrumentType values ('GAUGE1', 'PROTO')"));
  AddInstrument("GAUGE1", "COM1");
  for (const char* code : {"A", "B", "C"}) AddParameter(code);
  Load();
  Receive("COM1", "1.5#abc#2.5#");
  EXPECT_THAT(Readings("A"), ElementsAre("1.5"));
  EXPECT_THAT(Readings("B"), IsEmpty());
  EXPECT_THAT(Readings("C"), IsEmpty());
  EXPECT_EQ(grid[1][kLastReadingColumn], "Error");
  const QStringList log = ReadLogLines(Path("LogFiles/532026.txt"));
  // The month is named as at the station.
  const QString stamp = "05/" + QLocale().monthName(3, QLocale::ShortFormat) + "/2026 02:05:09 PM";
  EXPECT_EQ(log.value(0), "DateTime=" + stamp + " : Error String: ,,,,");
  EXPECT_EQ(log.value(1), "DateTime=" + stamp + ": Parameter: B: Value abc");
}

AT_POINT_AND_COMMA_STATIONS(RecordProcessingTest);

TEST(CyclePositionTest, TheParameterBehindOnTheSameInstrumentIsChosen) {
  const auto parameter = [](const char* instrument, int next_sample, int serial, int size = 5) {
    ParameterRecord record;
    record.InstrumentNo = instrument;
    record.NextSampleNo = next_sample;
    record.LastReadingSerialNo = serial;
    record.SampleSize = size;
    return record;
  };
  // Two readings against a full sample: the full one is behind.
  EXPECT_EQ(ChooseStartingParameter({parameter("G", 4, 2), parameter("G", 5, 0)}, 0), 1);
  // A later sample is ahead; another instrument ends the search.
  EXPECT_EQ(ChooseStartingParameter({parameter("G", 4, 2), parameter("G", 6, 1)}, 0), 0);
  EXPECT_EQ(ChooseStartingParameter({parameter("G", 4, 2), parameter("H", 1, 0)}, 0), 0);
  EXPECT_EQ(ChooseStartingParameter({parameter("G", 4, 3), parameter("G", 4, 1)}, 0), 1);
}

}  // namespace
}  // namespace spc
