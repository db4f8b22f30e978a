// Instruments on serial lines, end to end: what a gauge writes becomes readings, and the status
// signal comes back on its line, at a station whose numbers take a point and at one whose numbers
// take a decimal comma.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "road_fixture.h"
#include "support/decimal_comma.h"
#include "support/pseudo_terminal.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SerialLineTest : public ListeningRoadTest, public AtEitherStation {
 protected:
  // At the unmanned station of `device`, a switch whose cycle may come over several reads.
  void ListenToSwitchSkippingRepeats(const PseudoTerminal& device) {
    Globals().SkipCycleCheck = true;
    Execute(Sql("insert into LocalMachine values ('STATION1', {}, 'N')", device.Path()));
    AddSwitch();
    Listen();
  }
};

AT_POINT_AND_COMMA_STATIONS(SerialLineTest);

TEST_P(SerialLineTest, LinesBecomeReadingsAndTheSignalComesBack) {
  Globals().SignalThroughComPort = true;
  SaveSetting("COM1", line.Path(), "Ports");
  AddInstrument("GAUGE1", "COM1", {{"BaudRate", "9600"}, {"Parity", "N"}, {"Databits", "8"}});
  AddParameter("A").Parameter({{"AckChannelNo", "3"}});
  Execute(Sql("insert into ConfigurableParameter values ('CPK')"));
  Listen();
  line.Send("10.5\r\n12.");
  line.Send("25\n");
  ASSERT_TRUE(WaitFor([&] { return Readings("A").size() == 2; }));
  EXPECT_THAT(Readings("A"), ElementsAre("10.5", "12.25"));
  QByteArray signal;
  WaitFor([&] { return (signal += line.Received()).count('\r') == 2; });
  EXPECT_EQ(signal, "\n0.000A3\r\n0.000A3\r");
}

// Gauges write a point whatever the station's locale; what is no number is logged, not saved.
TEST_P(SerialLineTest, AValueWithADecimalPointIsSavedAndOneThatIsNoNumberIsLogged) {
  AddInstrument("GAUGE1", line.Path());
  AddParameter("A");
  Listen();
  line.Send("abc\n12,5\n10.5\n");
  ASSERT_TRUE(WaitFor([&] { return !Readings("A").isEmpty(); }));
  EXPECT_THAT(Readings("A"), ElementsAre("10.5"));
  const QStringList log = ReadLogLines(Path("LogFiles/532026.txt"));
  ASSERT_EQ(log.size(), 3);
  EXPECT_THAT(log[0].toStdString(), HasSubstr(" : Parameter: A: Value abc is no number"));
  EXPECT_THAT(log[1].toStdString(), HasSubstr(" : Parameter: A: Value 12,5 is no number"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A multi-address instrument's value begins with the letter and two digits of its address.
TEST_P(SerialLineTest, AMultiAddressValueIsReadWithAPoint) {
  AddInterface("Ruvo", {{"SerialPort", "1"}});
  Execute(Sql("insert into InstrumentType values ('R1', 'Ruvo')"));
  AddInstrument("R1", line.Path());
  AddParameter("A", "R1").Parameter({{"InstrumentAddress", "7"}, {"AckChannelNo", "1"}});
  AddParameter("B", "R1").Parameter({{"InstrumentAddress", "8"}, {"AckChannelNo", "1"}});
  PseudoTerminal device;
  Execute(Sql("insert into LocalMachine values ('STATION1', {}, 'N')", device.Path()));
  Listen();
  line.Send("R0812.5\nR0711.25\n");
  ASSERT_TRUE(WaitFor([&] { return Readings("A").size() + Readings("B").size() == 2; }));
  EXPECT_THAT(Readings("A"), ElementsAre("11.25"));
  EXPECT_THAT(Readings("B"), ElementsAre("12.5"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Each value is followed by "#"; the last one may come without it.
TEST_P(SerialLineTest, EachValueOfALineGoesToItsParameterWithOrWithoutTheLastHash) {
  AddInstrument("GAUGE1", line.Path());
  AddParameter("A");
  AddParameter("B");
  Listen();
  line.Send("10.5#11.5\n10.25#11.25#\n");
  ASSERT_TRUE(WaitFor([&] { return Readings("B").size() == 2; }));
  EXPECT_THAT(Readings("A"), ElementsAre("10.5", "10.25"));
  EXPECT_THAT(Readings("B"), ElementsAre("11.5", "11.25"));
}

// A switch shows its three values until its cycle is complete; one that is no number is then
// written to the file of the values only shown, and the others are saved.
TEST_P(SerialLineTest, ASwitchCycleSavesItsGoodValuesAndLogsTheOneThatIsNoNumber) {
  PseudoTerminal device;
  ListenToSwitchSkippingRepeats(device);
  line.Send("1:9.1\n2:abc\n3:9.3\n");
  ASSERT_TRUE(WaitFor([&] { return !Readings("P3").isEmpty(); }));
  EXPECT_THAT(Readings("P1"), ElementsAre("9.1"));
  EXPECT_THAT(Readings("P2"), IsEmpty());
  EXPECT_THAT(Readings("P3"), ElementsAre("9.3"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  QByteArray status;
  EXPECT_TRUE(WaitFor([&] { return (status += device.Received()).count('\n') == 2; }));
  EXPECT_EQ(status, "3:ACK\r\n3:ACK\r\n");
  const QStringList shown = ReadLogLines(Path("LogFiles/Reading Details 532026.txt"));
  ASSERT_EQ(shown.size(), 9);  // One block of eight lines.
  EXPECT_THAT(shown[4].toStdString(), HasSubstr(":- P2 || Diameter P2  abc at "));
  for (const ParameterEntryRow& row : grid) EXPECT_TRUE(row[kSwitchValueColumn].isEmpty());
}

// The station's clock stands still, so that each value after the cycle is saved is a repeat.
TEST_P(SerialLineTest, ASwitchValueTakenForARepeatIsLogged) {
  PseudoTerminal device;
  ListenToSwitchSkippingRepeats(device);
  line.Send("1:9.1\n2:9.2\n3:9.3\n");
  ASSERT_TRUE(WaitFor([&] { return !Readings("P3").isEmpty(); }));
  line.Send("1:9.4\n");
  const QString day_log = Path("LogFiles/532026.txt");
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(day_log); }));
  const QStringList log = ReadLogLines(day_log);
  ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
  EXPECT_THAT(log[0].toStdString(), HasSubstr("Channel: 1: Reading 9.4 is taken for a repeat"));
  EXPECT_THAT(Readings("P1"), ElementsAre("9.1"));
}

TEST_P(SerialLineTest, ACarriageReturnALineFeedOrBothEndARecord) {
  AddInstrument("GAUGE1", line.Path());
  AddParameter("A").Parameter({{"SampleSize", 5}});
  Listen();
  // A pair split between two reads is still one end, and an overlong line's rest ends at its CR.
  line.Send("10.5\r12.25\r\n11\n13\r");
  line.Send("\n" + QByteArray(2000, 'x') + "\r14\n");
  ASSERT_TRUE(WaitFor([&] { return Readings("A").size() == 5; }));
  EXPECT_THAT(Readings("A"), ElementsAre("10.5", "12.25", "11", "13", "14"));
  EXPECT_EQ(ReadLogLines(Path("LogFiles/532026.txt")).size(), 2);
}

TEST_P(SerialLineTest, TheSignalGoesToTheInstrumentsDisplayWithAPointInAnyLocale) {
  Globals().SignalThroughComPort = true;
  PseudoTerminal display;
  SaveSetting("COM1", line.Path(), "Ports");
  SaveSetting("COM2", display.Path(), "Ports");
  AddInstrument("GAUGE1", "COM1",
                {{"DisplayPortNo", "COM2"},
                 {"BaudRate", "9600"},
                 {"Parity", "N"},
                 {"Databits", "8"},
                 {"Stopbits", "1"}});
  AddParameter("A").Parameter({{"AckChannelNo", "3"}});
  Execute(Sql("insert into ConfigurableParameter values ('CPK')"));
  Listen();
  jobs[0].Parameters[0].LastCpk = 1.5;
  const QLocale english;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  road->SendTrendSignalToOperator("3", "ACK", 0, false, false);
  QLocale::setDefault(english);
  QByteArray signal;
  EXPECT_TRUE(WaitFor([&] { return (signal += display.Received()).contains('\r'); }));
  EXPECT_EQ(signal, "\n1.500A3\r");
  EXPECT_TRUE(line.Received().isEmpty());

  Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
  Listen();
  road->SendTrendSignalToOperator("3", "ACK", 0, false, false);
  QCoreApplication::processEvents();
  EXPECT_TRUE(display.Received().isEmpty());
}

// Outside the times of entry a gauge's reading is refused and logged with the numbers of the
// parameter's last stored reading; an unmanned station shows no box for it.
TEST_P(SerialLineTest, AReadingOutsideTheTimesOfEntryIsLoggedWithTheLastStoredReading) {
  Globals().SampleFrequencyCheck = true;
  Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'N')"));
  AddInstrument("GAUGE1", line.Path());
  AddParameter("A").Sample({10, 11, 12});
  Listen();
  line.Send("10.5\r\n");
  const QString log = Path("LogFiles/532026.txt");
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(log); }));
  const QStringList lines = ReadLogLines(log);
  EXPECT_THAT(lines, testing::IsSupersetOf({"SampleNo is 1", "Reading No is 3",
                                            "Current Time 02:05:09 PM is not come within "
                                            "specified From-To Time"}))
      << lines.join('\n').toStdString();
  EXPECT_THAT(Readings("A"), ElementsAre("10", "11", "12"));
  EXPECT_TRUE(dialogs.shown.empty());
}

// The gate counts the minutes on the clock since the last reading, and a day's minutes for each
// day between.
TEST_P(SerialLineTest, TheFrequencyGateCountsTheClocksMinutesOverTheDaysBetween) {
  Globals().SignalThroughComPort = true;
  Globals().SampleFrequencyCheck = true;
  SaveSetting("COM1", line.Path(), "Ports");
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A").Parameter({{"AckChannelNo", "3"}}).Sample({10, 11, 12});
  Listen();
  struct Case {
    QDateTime last, now;
    int frequency;
    bool elapsed;
  };
  const QDate day(2026, 3, 5);
  const Case cases[] = {
      // -60 + 3 x 1440 minutes.
      {{day.addDays(-3), QTime(10, 0)}, {day, QTime(9, 0)}, 1440, true},
      {{day.addDays(-3), QTime(10, 0)}, {day, QTime(9, 0)}, 4261, false},
      // -1420 + 1440 minutes.
      {{day.addDays(-1), QTime(23, 50)}, {day, QTime(0, 10)}, 30, false},
      {{day, QTime(10, 0, 50)}, {day, QTime(10, 30, 10)}, 30, true},
      {{day, QTime(10, 0, 10)}, {day, QTime(10, 29, 50)}, 30, false},
      {{day.addDays(-1), QTime(8, 0)}, {day, QTime(9, 0)}, 1440, true},
  };
  ParameterRecord& parameter = jobs[0].Parameters[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last.toString(Qt::ISODate).toStdString());
    parameter.SampleFrequency = c.frequency;
    parameter.ReadingDates.back() = c.last.date();
    parameter.ReadingTimes.back() = c.last.time();
    now = c.now;
    road->SendTrendSignalToOperator("3", "ACK", 0, true, false);
    QByteArray signal;
    if (c.elapsed) {
      EXPECT_TRUE(WaitFor([&] { return (signal += line.Received()).contains('\r'); }));
    } else {
      QCoreApplication::processEvents();
      EXPECT_TRUE(line.Received().isEmpty());
    }
    EXPECT_EQ(road->State().FrequencyNotElapsed, !c.elapsed);
  }
}

// A switch's values for parameters last read three days ago, at 10:00, whose frequency is two
// days: 3 x 1440 + 245 minutes have passed, and each value is signalled.
TEST_P(SerialLineTest, ASwitchValueIsSignalledWhenDaysMoreThanItsFrequencyHavePassed) {
  Globals().SampleFrequencyCheck = true;
  PseudoTerminal device;
  Execute(Sql("insert into LocalMachine values ('STATION1', {}, 'N')", device.Path()));
  AddSwitch();
  for (JobFixture& parameter : parameters) {
    parameter.Plan({{"SampleFrequency", 2 * 1440}})
        .At(QDateTime(QDate(2026, 3, 2), QTime(10, 0)))
        .Sample({9, 9, 9});
  }
  Listen();
  line.Send("1:9.1\n2:9.2\n3:9.3\n");
  QByteArray status;
  EXPECT_TRUE(WaitFor([&] { return (status += device.Received()).count('\n') == 3; }));
  EXPECT_EQ(status, "3:ACK\r\n3:ACK\r\n3:ACK\r\n");
}

TEST_P(SerialLineTest, InstrumentsThatShareALineAreToldApartByTheirChannel) {
  AddInterface("CHN", {{"SerialPort", "2"}});
  Execute(Sql("insert into InstrumentType values ('G1', 'CHN'), ('G2', 'CHN')"));
  AddInstrument("G1", line.Path(), {{"InstIdCommand", "1"}});
  AddInstrument("G2", line.Path(), {{"InstIdCommand", "2"}});
  AddParameter("A", "G1");
  AddParameter("B", "G2");
  Listen();
  line.Send("2:20.5\n1:10.5\n");
  ASSERT_TRUE(WaitFor([&] { return Readings("A").size() + Readings("B").size() == 2; }));
  EXPECT_THAT(Readings("A"), ElementsAre("10.5"));
  EXPECT_THAT(Readings("B"), ElementsAre("20.5"));
}

TEST_P(SerialLineTest, WithoutTheComPortOptionTheStatusGoesToTheAcknowledgementDevice) {
  PseudoTerminal device;
  Execute(Sql("insert into LocalMachine values ('STATION1', {}, 'N')", device.Path()));
  AddInstrument("GAUGE1", line.Path());
  AddParameter("A").Parameter({{"AckChannelNo", "3"}});
  Listen();
  line.Send("10.5\n");
  QByteArray status;
  EXPECT_TRUE(WaitFor([&] { return (status += device.Received()).contains('\n'); }));
  EXPECT_EQ(status, "3:ACK\r\n");
  EXPECT_THAT(Readings("A"), ElementsAre("10.5"));
}

TEST_P(SerialLineTest, ABurstFromTwoGaugesIsStoredWholeAndInOrder) {
  PseudoTerminal second;
  AddInstrument("GAUGE1", line.Path());
  AddInstrument("GAUGE2", second.Path());
  AddParameter("A").Parameter({{"SampleSize", 5}});
  AddParameter("B", "GAUGE2").Parameter({{"SampleSize", 5}});
  Listen();
  QStringList expected;
  for (int i = 0; i < 500; ++i) expected << QString::number(10 + i / 1000.0);
  // The second gauge's lines come while the first gauge's are being saved.
  for (int chunk = 0; chunk < 500; chunk += 50) {
    QByteArray lines;
    for (int i = chunk; i < chunk + 50; ++i) lines += expected[i].toLatin1() + "\n";
    line.Send(lines);
    second.Send(lines);
  }
  ASSERT_TRUE(WaitFor([&] { return Readings("A").size() + Readings("B").size() == 1000; }));
  EXPECT_EQ(Readings("A"), expected);
  EXPECT_EQ(Readings("B"), expected);
  EXPECT_EQ(RowsOf(Sql("select max(SampleNo) from JobReading where PartParaCode = 'B'")),
            QStringList{"100"});
}

TEST_P(SerialLineTest, GarbageAndEndlessLinesAreLoggedAndTheNextReadingIsSaved) {
  AddInstrument("GAUGE1", line.Path());
  AddParameter("A");
  Listen();
  line.Send(
      QByteArray("\x01\xff"
                 "12\n",
                 5));
  line.Send(QByteArray(200000, 'x') + "\n");
  line.Send("11.5\n");
  ASSERT_TRUE(WaitFor([&] { return !Readings("A").isEmpty(); }));
  EXPECT_THAT(Readings("A"), ElementsAre("11.5"));
  const QStringList log = ReadLogLines(Path("LogFiles/532026.txt"));
  ASSERT_EQ(log.size(), 3);
  EXPECT_THAT(log[0].toStdString(), HasSubstr("Reading = ??12 : NOOFParam = 0"));
  EXPECT_LT(log[1].size(), 1200);
}

TEST_P(SerialLineTest, AMissingPortIsReportedOnce) {
  AddInstrument("GAUGE1", Path("no-such-port"));
  AddParameter("A");
  Listen();
  EXPECT_EQ(dialogs.Errors().size(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_P(SerialLineTest, AnUnpluggedPortIsReportedOnce) {
  auto gauge = std::make_unique<PseudoTerminal>();
  AddInstrument("GAUGE1", gauge->Path());
  AddParameter("A");
  Listen();
  gauge.reset();
  EXPECT_TRUE(WaitFor([&] { return !dialogs.Errors().isEmpty(); }));
  QTest::qWait(50);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

}  // namespace
}  // namespace spc
