// The defects per million of a shown control whose samples hold one reading each: without ranges
// of their own, the sigma comes from the moving ranges of the readings.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>

#include "controlchart/ocx_control_chart.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

// 10, 12, 9 and 13 against 6 to 16: MR-bar 9 / 4 = 2.25 over d2 1.128 gives the sigma 1.994681
// about 11, each limit 2.51 sigma away to the normal table's two decimals: 2 x 0.603656 % = 12073
// parts per million.
class SingleReadingDefectsTest : public DatabaseTest {};

TEST_F(SingleReadingDefectsTest, TheMovingRangesGiveTheSigma) {
  JobFixture job;
  job.Parameter({{"SampleSize", 1}, {"SubGroupSize", 1}, {"LSLValue", 6}, {"USLValue", 16}})
      .Readings({10, 12, 9, 13});
  OcxControlChart chart;
  chart.resize(1024, 700);
  SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
  chart.SetDatabase("SQLITE");
  chart.findChild<QAction*>("mnuXMRChart")->trigger();
  EXPECT_EQ(chart.findChild<QLabel*>("lblDPMValue")->text(), QString("12073"));
}

}  // namespace
}  // namespace spc
