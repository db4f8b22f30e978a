// Whatever a gauge writes on its line, on every road of its values: each good value is stored
// once and in its order, each other value leaves a line in the day log, and no box stops the
// unmanned station; at a station whose numbers take a point and at one that takes a comma.
#include <gmock/gmock.h>

#include <QFile>
#include <QTest>

#include <chrono>
#include <map>
#include <thread>
#include <tuple>

#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "road_fixture.h"
#include "support/decimal_comma.h"

namespace spc {
namespace {

using testing::IsEmpty;

enum class Road {
  kSingleValue,            // One value a line for parameter A.
  kAcknowledged,           // The same, with an acknowledgement channel.
  kAcknowledgedInBand,     // The same, under the rejection band.
  kSeveralValues,          // A and B on one gauge.
  kSeveralValuesInBand,    // A, B and C on one gauge, under the band.
  kSingleInstrument,       // A, B and C in turn, with an acknowledgement channel.
  kSingleInstrumentBand,   // The same, under the band.
  kSwitch,                 // P1 to P3 on channels 1 to 3 of one switch.
  kSwitchSkippingRepeats,  // The same with SkipCycleCheck.
  kJobChanged,             // Job 2's Q on the line after the host showed it instead of job 1.
  kComPortSignal,          // A and B on one gauge, each signalled on the gauge's line.
  kMultiAddress,           // A at address 7 and B at 8 of one gauge.
};

struct GaugeCase {
  const char* name;
  Road road;
  std::vector<QByteArray> writes;  // One after the other on the line, 20 ms apart.
  std::map<QString, QStringList> stored;
  QStringList logged;  // A piece of each line of the day log, in order.
  QByteArray signalled = {};
};

const std::map<QString, QStringList> kSwitchCycle = {
    {"P1", {"9.1"}}, {"P2", {"9.2"}}, {"P3", {"9.3"}}};

const GaugeCase kCases[] = {
    {"OneValueALine", Road::kSingleValue, {"10.5\n11.25\n"}, {{"A", {"10.5", "11.25"}}}, {}},
    {"TextThenAValue", Road::kSingleValue, {"abc\n10.5\n"}, {{"A", {"10.5"}}}, {"Value abc"}},
    {"BeyondTheParameters",
     Road::kSingleValue,
     {"10.5#11.5#\n"},
     {{"A", {"10.5"}}},
     {"Value 11.5"}},
    {"SplitOverTwoReads",
     Road::kSingleValue,
     {"10.", "5\n11.25\n"},
     {{"A", {"10.5", "11.25"}}},
     {}},
    {"TextThenAValue", Road::kAcknowledged, {"abc\n10.5\n"}, {{"A", {"10.5"}}}, {"Value abc"}},
    {"SplitOverTwoReads",
     Road::kAcknowledged,
     {"10.5\n11.", "25\n"},
     {{"A", {"10.5", "11.25"}}},
     {}},
    {"TextThenAValue",
     Road::kAcknowledgedInBand,
     {"abc\n10.5\n"},
     {{"A", {"10.5"}}},
     {"Value abc"}},
    {"TextBetweenValues",
     Road::kSeveralValues,
     {"10.5#abc#\n10.25#11.25#\n"},
     {{"A", {"10.5", "10.25"}}, {"B", {"11.25"}}},
     {"Value abc"}},
    {"BeyondTheParameters",
     Road::kSeveralValues,
     {"10.5#11.5#12.5#\n"},
     {{"A", {"10.5"}}, {"B", {"11.5"}}},
     {"Value 12.5"}},
    {"SplitOverTwoReads",
     Road::kSeveralValues,
     {"10.5#1", "1.5#\n"},
     {{"A", {"10.5"}}, {"B", {"11.5"}}},
     {}},
    {"TextBetweenValues",
     Road::kSeveralValuesInBand,
     {"10.5#abc#11.5#\n"},
     {{"A", {"10.5"}}, {"C", {"11.5"}}},
     {"Value abc"}},
    {"AllInOneWrite",
     Road::kSingleInstrument,
     {"10.5#11.5#12.5#\n"},
     {{"A", {"10.5"}}, {"B", {"11.5"}}, {"C", {"12.5"}}},
     {}},
    {"BeyondTheParameters",
     Road::kSingleInstrument,
     {"10.5#11.5#12.5#13.5#\n"},
     {{"A", {"10.5"}}, {"B", {"11.5"}}, {"C", {"12.5"}}},
     {"Value 13.5"}},
    // Each value of a record has its place: abc is B's.
    {"TextBetweenValues",
     Road::kSingleInstrument,
     {"10.5#abc#11.5#\n"},
     {{"A", {"10.5"}}, {"C", {"11.5"}}},
     {"Value abc"}},
    {"TextBetweenValues",
     Road::kSingleInstrumentBand,
     {"10.5#abc#11.5#\n"},
     {{"A", {"10.5"}}, {"C", {"11.5"}}},
     {"Value abc"}},
    {"AllInOneWrite", Road::kSwitch, {"1:9.1\n2:9.2\n3:9.3\n"}, kSwitchCycle, {}},
    {"SplitOverTwoReads", Road::kSwitch, {"1:9.1\n2:9.", "2\n3:9.3\n"}, kSwitchCycle, {}},
    // The second cycle comes before the first is saved.
    {"TwoCyclesInOneWrite",
     Road::kSwitch,
     {"1:9.1\n2:9.2\n3:9.3\n1:9.4\n2:9.5\n3:9.6\n"},
     {{"P1", {"9.1", "9.4"}}, {"P2", {"9.2", "9.5"}}, {"P3", {"9.3", "9.6"}}},
     {}},
    {"AllInOneWrite", Road::kSwitchSkippingRepeats, {"1:9.1\n2:9.2\n3:9.3\n"}, kSwitchCycle, {}},
    {"SplitOverTwoReads",
     Road::kSwitchSkippingRepeats,
     {"1:9.1\n2:9.", "2\n3:9.3\n"},
     kSwitchCycle,
     {}},
    // And 10.75 for P of job 1, which is no longer shown.
    {"AValueOfNoJob",
     Road::kJobChanged,
     {"10.5\n11.25\n"},
     {{"Q", {"10.5", "11.25"}}},
     {"Reading 10.75 is for no parameter"}},
    {"BeyondTheParameters",
     Road::kComPortSignal,
     {"10.5#11.5#12.5#\n"},
     {{"A", {"10.5"}}, {"B", {"11.5"}}},
     {"Value 12.5"},
     "\nA3\r\nA4\r"},
    // A value without its address, and one whose number is no number.
    {"TextThenAValue",
     Road::kMultiAddress,
     {"R0812.5\nRxx1.5\nR07abc\nR0711.25\n"},
     {{"A", {"11.25"}}, {"B", {"12.5"}}},
     {"Value Rxx1.5", "Value R07abc"}},
};

class GaugeRecordsTest : public ListeningRoadTest,
                         public testing::WithParamInterface<std::tuple<int, Numbers>> {
 protected:
  GaugeRecordsTest() {
    if (std::get<1>(GetParam()) == Numbers::kDecimalComma) german_.emplace();
    Execute(Sql("insert into LocalMachine values ('STATION1', {}, 'N')", device.Path()));
  }

  const GaugeCase& Case() const { return kCases[std::get<0>(GetParam())]; }

  // The road's parameters, listened to.
  void SetUpRoad(Road kind) {
    switch (kind) {
      case Road::kSingleValue:
        AddInstrument("GAUGE1", line.Path());
        AddParameter("A");
        break;
      case Road::kAcknowledged:
      case Road::kAcknowledgedInBand:
        AddInstrument("GAUGE1", line.Path());
        AddParameter("A").Parameter({{"AckChannelNo", "3"}});
        break;
      case Road::kSeveralValues:
      case Road::kSeveralValuesInBand:
        AddInstrument("GAUGE1", line.Path());
        for (const char* code : {"A", "B", "C"}) {
          if (kind == Road::kSeveralValues && code == QString("C")) break;
          AddParameter(code).Parameter({{"AckChannelNo", "3"}});
        }
        break;
      case Road::kSingleInstrument:
      case Road::kSingleInstrumentBand:
        AddInstrument("GAUGE1", line.Path());
        for (const char* code : {"A", "B", "C"}) {
          AddParameter(code).Parameter({{"AckChannelNo", "3"}}).Job({{"SingleInstrument", "Y"}});
        }
        break;
      case Road::kSwitch:
      case Road::kSwitchSkippingRepeats:
        Globals().SkipCycleCheck = kind == Road::kSwitchSkippingRepeats;
        AddSwitch();
        break;
      case Road::kJobChanged:
        AddInstrument("GAUGE1", old_line.Path());
        AddParameter("P");
        AddInstrument("GAUGE2", line.Path());
        JobFixture({2, "Q"}).Parameter({{"InstrumentNo", "GAUGE2"}});
        break;
      case Road::kComPortSignal:
        Globals().SignalThroughComPort = true;
        SaveSetting("COM1", line.Path(), "Ports");
        AddInstrument("GAUGE1", "COM1");
        AddParameter("A").Parameter({{"AckChannelNo", "3"}});
        AddParameter("B").Parameter({{"AckChannelNo", "4"}});
        break;
      case Road::kMultiAddress:
        AddInterface("Ruvo", {{"SerialPort", "1"}});
        Execute(Sql("insert into InstrumentType values ('R1', 'Ruvo')"));
        AddInstrument("R1", line.Path());
        AddParameter("A", "R1").Parameter({{"InstrumentAddress", "7"}, {"AckChannelNo", "1"}});
        AddParameter("B", "R1").Parameter({{"InstrumentAddress", "8"}, {"AckChannelNo", "1"}});
        break;
    }
    Listen();
    if (kind == Road::kAcknowledgedInBand || kind == Road::kSeveralValuesInBand ||
        kind == Road::kSingleInstrumentBand) {
      road->SetRejectionPercentage(10);
    }
    if (kind == Road::kJobChanged) {
      ShowJob(2, "Q");
      old_line.Send("10.75\n");
    }
  }

  QStringList DayLog() const {
    const QString file = Path("LogFiles/532026.txt");
    if (!QFile::exists(file)) return {};
    QStringList lines = ReadLogLines(file);
    lines.removeLast();
    return lines;
  }

  qsizetype StoredCount() const { return RowsOf(Sql("select Reading from JobReading")).size(); }

  PseudoTerminal device;    // The station's acknowledgement device.
  PseudoTerminal old_line;  // The gauge of the job shown before.

 private:
  std::optional<DecimalCommaStation> german_;
};

std::string CaseName(const testing::TestParamInfo<std::tuple<int, Numbers>>& info) {
  static const char* const kRoads[] = {
      "SingleValue",           "Acknowledged",     "AcknowledgedInBand",   "SeveralValues",
      "SeveralValuesInBand",   "SingleInstrument", "SingleInstrumentBand", "Switch",
      "SwitchSkippingRepeats", "JobChanged",       "ComPortSignal",        "MultiAddress"};
  const GaugeCase& c = kCases[std::get<0>(info.param)];
  return std::string(kRoads[static_cast<int>(c.road)]) + "_" + c.name + "_" +
         StationName({std::get<1>(info.param), 0});
}

TEST_P(GaugeRecordsTest, EveryGoodValueIsStoredOnceAndEveryOtherLeavesALine) {
  const GaugeCase& c = Case();
  SetUpRoad(c.road);
  const QStringList& logged = c.logged;
  // The gauge goes on writing while the station works what it has read.
  std::thread gauge([&] {
    for (const QByteArray& write : c.writes) {
      line.Send(write);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  qsizetype expected = 0;
  for (const auto& [code, readings] : c.stored) expected += readings.size();
  EXPECT_TRUE(WaitFor([&] {
    return StoredCount() == expected && DayLog().size() >= logged.size() &&
           road->CaptureQueue().empty() && !road->CaptureBusy();
  }));
  gauge.join();
  QTest::qWait(100);
  for (const auto& [code, readings] : c.stored)
    EXPECT_EQ(Readings(code), readings) << code.toStdString();
  EXPECT_EQ(StoredCount(), expected);
  const QStringList log = DayLog();
  ASSERT_EQ(log.size(), logged.size()) << log.join('\n').toStdString();
  for (int i = 0; i < log.size(); ++i)
    EXPECT_TRUE(log[i].contains(logged[i])) << log[i].toStdString();
  EXPECT_FALSE(QFile::exists(Path("LogFiles/Reading Details 532026.txt")));
  EXPECT_THAT(dialogs.shown, IsEmpty());
  if (!c.signalled.isEmpty()) {
    QByteArray signal;
    WaitFor([&] { return (signal += line.Received()).size() >= c.signalled.size(); });
    EXPECT_EQ(signal, c.signalled);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, GaugeRecordsTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kCases))),
                                          testing::ValuesIn(kEitherStation)),
                         CaseName);

}  // namespace
}  // namespace spc
