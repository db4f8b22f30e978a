// Jobs whose parameters share an instrument, a switch or a multi-address instrument, formula
// parameters, and the band of accepted values, at a station whose numbers take a point and at one
// whose numbers take a decimal comma.
#include <gmock/gmock.h>

#include <QLocale>

#include "shared/global_settings.h"
#include "road_fixture.h"
#include "support/decimal_comma.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class InstrumentCyclesTest : public RoadTest, public AtEitherStation {
 protected:
  QStringList Log(const QString& name = "532026.txt") const {
    return ReadLogLines(Path("LogFiles/" + name));
  }
};

AT_POINT_AND_COMMA_STATIONS(InstrumentCyclesTest);

TEST_P(InstrumentCyclesTest, AnIncompleteSwitchCycleIsLoggedAndNothingIsSaved) {
  for (const char* channel : {"1", "2", "3"}) {
    AddInstrument(QString("SW") + channel, "COM1", {{"ChannelNo", channel}});
    AddParameter(QString("P") + channel, QString("SW") + channel)
        .Job({{"SingleSwitch", "Y"}, {"SingleInstrument", "N"}});
  }
  Load();
  Receive("COM1", "1.1", "1");
  EXPECT_THAT(Readings("P1"), IsEmpty());
  const QStringList block = Log("Reading Details 532026.txt");
  ASSERT_EQ(block.size(), 9);  // Eight lines and the end of the last.
  EXPECT_EQ(block[4],
            "Reading is displayed only for parameter :- P1 || Diameter P1  1.1 at 02:05:09 PM");
  EXPECT_EQ(block[7], QString(84, u'*'));
  EXPECT_TRUE(grid[0][kSwitchValueColumn].isEmpty());
  EXPECT_EQ(jobs[0].SwitchPosition, 0);
}

TEST_P(InstrumentCyclesTest, ACompleteSwitchCycleSavesEveryValueShown) {
  Globals().SkipCycleCheck = true;
  for (const char* channel : {"1", "2", "3"}) {
    AddInstrument(QString("SW") + channel, "COM1", {{"ChannelNo", channel}});
    AddParameter(QString("P") + channel, QString("SW") + channel)
        .Job({{"SingleSwitch", "Y"}, {"SingleInstrument", "N"}});
  }
  Load();
  Receive("COM1", "9.1", "1");
  Receive("COM1", "9.2", "2");
  EXPECT_THAT(Readings("P1"), IsEmpty());
  Receive("COM1", "9.3", "3");
  EXPECT_THAT(Readings("P1"), ElementsAre("9.1"));
  EXPECT_THAT(Readings("P2"), ElementsAre("9.2"));
  EXPECT_THAT(Readings("P3"), ElementsAre("9.3"));
  EXPECT_EQ(jobs[0].SwitchPosition, 0);
  for (const ParameterEntryRow& row : grid) EXPECT_TRUE(row[kSwitchValueColumn].isEmpty());
}

TEST_P(InstrumentCyclesTest, AMultiAddressValueGoesToTheParameterOfItsAddress) {
  AddInterface("Ruvo", {{"SerialPort", "1"}});
  Execute(Sql("insert into InstrumentType values ('R1', 'Ruvo')"));
  AddInstrument("R1", "COM1");
  AddInstrument("GAUGE1", "COM2");
  AddParameter("A", "R1").Parameter({{"InstrumentAddress", "7"}, {"AckChannelNo", "1"}});
  AddParameter("B", "R1").Parameter({{"InstrumentAddress", "08"}, {"AckChannelNo", "1"}});
  AddParameter("C");
  Load();
  EXPECT_EQ(tables.ports.size(), 3u);
  Receive("COM1", "R0812.5");
  Receive("COM1", "R0711.25");
  Receive("COM1", "R0913");   // No parameter has address 9.
  Receive("COM2", "12.345");  // Another instrument's value keeps its first characters.
  EXPECT_THAT(Readings("A"), ElementsAre("11.25"));
  EXPECT_THAT(Readings("B"), ElementsAre("12.5"));
  EXPECT_THAT(Readings("C"), ElementsAre("12.345"));
  EXPECT_EQ(Log()[6], "Instrument address 9 is not available in a job");
}

TEST_P(InstrumentCyclesTest, ASavedValueComputesTheFormulaParameterAfterIt) {
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A");
  AddParameter("B").Parameter({{"Formulae", "A*2"}});
  Load();
  Receive("COM1", "5");
  EXPECT_THAT(Readings("A"), ElementsAre("5"));
  EXPECT_THAT(Readings("B"), ElementsAre("10"));
}

TEST_P(InstrumentCyclesTest, AValueOutsideTheWidenedBandIsLoggedAndRefused) {
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A").Parameter({{"LSLValue", 10}, {"USLValue", 20}, {"AckChannelNo", "3"}});
  Load();
  road->SetRejectionPercentage(10);
  Receive("COM1", "21");
  Receive("COM1", "21.5");
  EXPECT_THAT(Readings("A"), ElementsAre("21"));
  const QStringList log = Log();
  // The day log is read at the station, in its own form of numbers.
  EXPECT_EQ(log[9], "Reading  is " + QLocale().toString(21.5));
  EXPECT_EQ(log[12], "Reading is out of percentage ");
}

// The band of 10 % around the specification 10 to 20 runs from 9 to 21. Without one of the limits
// there is no tolerance to widen by: the limit that is there ends the band, and the missing one
// bounds nothing; without either every value lies inside it.
TEST_P(InstrumentCyclesTest, OnlyALimitThatIsThereBoundsTheBandOfAGaugeValue) {
  struct Case {
    const char* code;
    bool without_lsl;
    bool without_usl;
    std::vector<const char*> inside;
    const char* outside;  // None when empty.
  };
  const std::vector<Case> cases = {{"A", false, true, {"10", "100"}, "9.9"},
                                   {"B", true, false, {"-50", "20"}, "20.1"},
                                   {"C", true, true, {"-50", "100"}, ""}};
  for (const Case& c : cases) {
    AddInstrument(QString("GAUGE") + c.code, QString("COM") + c.code);
    AddParameter(c.code, QString("GAUGE") + c.code)
        .Parameter({{"LSLValue", 10}, {"USLValue", 20}, {"AckChannelNo", "3"}});
    if (c.without_lsl)
      Execute(Sql("update JobParameter set LSLValue = null where PartParaCode = {}", c.code));
    if (c.without_usl)
      Execute(Sql("update JobParameter set USLValue = null where PartParaCode = {}", c.code));
  }
  Load();
  road->SetRejectionPercentage(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (const char* value : c.inside) Receive(QString("COM") + c.code, value);
    if (*c.outside != '\0') Receive(QString("COM") + c.code, c.outside);
    EXPECT_THAT(Readings(c.code), ElementsAreArray(c.inside));
  }
}

TEST_P(InstrumentCyclesTest, OneValueOutsideItsBandDropsTheRecordOfASingleInstrument) {
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A").Parameter({{"AckChannelNo", "3"}}).Job({{"SingleInstrument", "Y"}});
  AddParameter("B").Parameter({{"AckChannelNo", "3"}}).Plan({{"SettingValue", 1}});
  Load();
  road->SetRejectionPercentage(10);
  Receive("COM1", "10#16.5#");  // B's band ends at 17; 16.5 and its setting value 1 lie beyond.
  EXPECT_THAT(Readings("A"), IsEmpty());
  EXPECT_THAT(Readings("B"), IsEmpty());
  const QStringList log = Log();
  ASSERT_EQ(log.size(), 27);  // Two blocks of 13 lines.
  EXPECT_EQ(log[4], "Parameter Code is A");
  EXPECT_EQ(log[9], "Reading  is 10");
  EXPECT_EQ(log[17], "Parameter Code is B");
  EXPECT_EQ(log[22], "Reading  is " + QLocale().toString(17.5));
}

TEST_P(InstrumentCyclesTest, ASingleInstrumentsOneParameterTakesTheFirstValue) {
  AddInstrument("GAUGE1", "COM1");
  AddParameter("A").Job({{"SingleInstrument", "Y"}});
  Load();
  Receive("COM1", "10.5#11#");
  EXPECT_THAT(Readings("A"), ElementsAre("10.5"));
}

}  // namespace
}  // namespace spc
