// The sample host's database, tried as the operator of the sample host at this station.
#include "sample_database.h"

#include <gmock/gmock.h>

#include <QTableWidget>
#include <QTemporaryDir>

#include "controlchart/ocx_control_chart.h"
#include "support/decimal_comma.h"
#include "support/grid_typing.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class SampleDatabaseTest : public SandboxTest {
 protected:
  QTemporaryDir folder;
  QString file = folder.filePath("sample-quality.db");
};

// A manned station asks before it keeps a reading beyond the specification of 24.95 to 25.05.
TEST_F(SampleDatabaseTest, ThisStationIsMannedSoAReadingBeyondTheSpecificationIsQuestioned) {
  CreateSampleDatabase(file, "STATION1");
  CreateSampleDatabase(file, "STATION1");
  OcxControlChart chart;
  chart.resize(1280, 800);
  chart.SetConnString("Provider=SQLite;Data Source=" + file);
  chart.SetJobSerialNo(1001);
  chart.SetParameterCodes("DIA");
  chart.SetFilterCount(20);
  chart.SetCallingForm("frmMonitor");
  chart.SetRoleID("OPER");
  chart.SetVisibleButton(true);
  chart.SetDatabase("SQLITE");
  chart.show();
  QTableWidget& grid = *chart.findChild<QTableWidget*>("grdReading");
  dialogs.answers = {Answer::kNo};
  // X3 of the open sample, the last column.
  grid.setCurrentCell(3, grid.columnCount() - 1);
  TypeIntoGrid(grid, "25.2");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Specification Limits! Accept?"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// A station whose numbers take a decimal comma makes the same statistical tables: the chi-square
// critical value of 10 degrees of freedom at 0.05, and the normal distribution at z = 1.96 and at
// -1.96.
TEST_F(SampleDatabaseTest, ADecimalCommaStationMakesTheSameStatisticalTables) {
  {
    const DecimalCommaStation german;
    CreateSampleDatabase(file, "STATION1");
  }
  Globals().Connection = Connection::Open("Provider=SQLite;Data Source=" + file);
  EXPECT_THAT(RowsOf(Sql("select count(*), count(distinct ConfidenceLevel) from ChiSquare")),
              ElementsAre("200|5"));
  EXPECT_THAT(RowsOf(Sql("select ChiSquareVal from ChiSquare "
                         "where DegreeOfFreedom = 10 and ConfidenceLevel = 0.05")),
              ElementsAre("18.307"));
  EXPECT_THAT(RowsOf(Sql("select Z, StdNormalProb from ZValue where abs(Z) = 1.9 and X = 0.06 "
                         "order by Z")),
              ElementsAre("-1.9|0.024997895", "1.9|0.975002105"));
}

}  // namespace
}  // namespace spc
