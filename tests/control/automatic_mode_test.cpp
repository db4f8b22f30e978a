// A control in automatic mode, as a host starts it: what its gauge writes on the serial line is
// saved and shown.
#include <gmock/gmock.h>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "shared/query.h"
#include "support/job_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class AutomaticModeTest : public DatabaseTest {};

TEST_F(AutomaticModeTest, AControlCreatedAfterTheSettingsListensToItsGauge) {
  PseudoTerminal line;
  SaveSetting("COM1", line.Path(), "Ports");
  Execute(Sql("insert into InstrumentInterface (InterfaceCode, SerialPort) values ('SER', '1')"));
  Execute(Sql("insert into InstrumentType values ('CALIPER', 'SER')"));
  JobFixture().Sample({10, 11, 12});
  Execute(Sql("update Instrument set PortNo = 'COM1', InstrumentType = 'CALIPER'"));

  OcxControlChart setup;
  setup.SetConnString(ConnectionString());
  setup.SetJobSerialNo(1);
  setup.SetParameterCodes("P");
  setup.SetFilterCount(20);
  setup.SetAutomaticMode(true);
  setup.SetDatabase("SQLITE");
  OcxControlChart chart;
  line.Send("10.5\n11.5\n");
  ASSERT_TRUE(WaitFor([&] { return RowsOf(Sql("select Reading from JobReading")).size() == 5; }));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading, ReadingMode from JobReading "
                         "where SampleNo = 2 order by ReadingSerialNo")),
              ElementsAre("2|1|10.5|A", "2|2|11.5|A"));
}

}  // namespace
}  // namespace spc
