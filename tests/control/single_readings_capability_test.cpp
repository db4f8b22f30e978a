// The Cpk over the last samples that a shown control keeps for a job of single readings, at a
// station whose numbers take a point and at one that writes a decimal comma.
#include <gmock/gmock.h>

#include <QAction>
#include <QTableWidget>

#include <vector>

#include "controlchart/ocx_control_chart.h"
#include "support/control_probe.h"
#include "support/decimal_comma.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SingleReadingsCapabilityTest : public DatabaseTest, public AtEitherStation {
 protected:
  void Show() {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
    chart.SetDatabase("SQLITE");
    chart.findChild<QAction*>("mnuXMRChart")->trigger();
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }

  JobFixture job;
  OcxControlChart chart;
};

// Samples of one reading have no range: the Cpk over the last 25 takes the mean moving range of
// their readings over the d2 1.128 of moving ranges of two, each figure at four decimals. The 24
// moving ranges sum to 0.066: MR-bar 0.066 / 25 = 0.0026, sigma 0.0023, and the mean 0.0182 lies
// 0.0182 above the lower limit 0, so Cpk = 0.0182 / 0.0069 = 2.6377.
TEST_P(SingleReadingsCapabilityTest, CpkOfTheLastSamplesTakesTheMovingRanges) {
  job.Parameter({{"SampleSize", 1},
                 {"SubGroupSize", 1},
                 {"PrecisionInd", 3},
                 {"LSLValue", 0},
                 {"USLValue", 0.05},
                 {"NominalValue", 0.025},
                 {"UCLXBar", 0.05},
                 {"LCLXBar", 0},
                 {"UCLr", 0.05}});
  const std::vector<double> loaded = {0.017, 0.019, 0.016, 0.020, 0.018, 0.021, 0.017, 0.015,
                                      0.019, 0.018, 0.022, 0.016, 0.018, 0.020, 0.017, 0.019,
                                      0.018, 0.016, 0.021, 0.019, 0.017, 0.018, 0.020, 0.016};
  for (const double reading : loaded) job.Sample({reading});
  Show();
  TypeIntoGrid(Grid(), WrittenAt(GetParam(), "0.019"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("25"));
  EXPECT_EQ(ControlProbe(chart).Jobs().at(0).Parameters.at(0).LastSamplesCpkText,
            WrittenAt(GetParam(), "2.6377[25]"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

AT_POINT_AND_COMMA_STATIONS(SingleReadingsCapabilityTest);

}  // namespace
}  // namespace spc
