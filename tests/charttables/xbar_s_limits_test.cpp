#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "support/decimal_comma.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

// Limits fixed once on the first three samples that count; sample 2 is homogenised and sample 5
// lies beyond the block. The sample rows hold their figures to two decimals, as a save stores them.
class XBarSLimitsTest : public DatabaseTest, public AtEitherStation {
 protected:
  XBarSLimitsTest() {
    job.Parameter({{"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 3}});
    job.Sample({9.7, 10.0, 10.3}).Sample({20, 21, 22}).Sample({10.0, 10.1, 10.6});
    job.Sample({9.9, 10.0, 10.4}).Sample({30, 31, 32}).Homogenise(2);
    Execute(
        Sql("update JobSample set XBar = round(XBar, 2), StdDeviation = round(StdDeviation, 2)"));
    Globals().ChartDataSource = "ON";
  }

  // The X-bar and S limits of the X-bar/S chart that the host's chart form fetches.
  static QStringList Limits(const QString& code = "P") {
    clsGeneralWeb engine;
    HoldFixtureJob(engine, "STATION1");
    engine.FetchDataForChartForParameter(3, "XBarS", code);
    return RowsOf(Sql("select UCLXBar, LCLXBar, UCLs, LCLs from XBarSHeader"));
  }

  JobFixture job;
};
AT_POINT_AND_COMMA_STATIONS(XBarSLimitsTest);

// Samples 1, 3 and 4 from their readings: X-double-bar 10.1111 and S-bar 0.295343 give
// 10.1111 +/- 1.954 x 0.295343 and 2.568 x 0.295343, to three decimals.
TEST_P(XBarSLimitsTest, TakesTheFirstSamplesThatCountFromTheirReadings) {
  EXPECT_THAT(Limits(), ElementsAre("10.688|9.534|0.758|0"));
  EXPECT_THAT(dialogs.Texts(), testing::IsEmpty());
}

// Under full inspection sample 4 keeps 9.9 and 10.0 (S 0.070711): the centre is the mean of the
// eight readings, 80.6 / 8 = 10.075, and S-bar (0.3 + 0.321455 + 0.070711) / 3 = 0.230722.
TEST_P(XBarSLimitsTest, CentresFullInspectionOnTheReadingsThatCount) {
  job.Parameter({{"CentPercentInspInd", "Y"}});
  KeepDatabase();
  for (const Sql& change : {Sql("HomogenizationInd = 'Y'"), Sql("Reading = null")}) {
    SCOPED_TRACE(change.text());
    RestoreDatabase();
    Execute(Sql("update JobReading set {} where SampleNo = 4 and Reading = 10.4", change));
    EXPECT_THAT(Limits(), ElementsAre("10.526|9.624|0.592|0"));
  }
}

// Single readings fixed once take the limits of individuals over the first three that count, as
// the stored limits do, not X-double-bar +/- A3 * 0 on the centre line: 10.131, 9.906 and 10.221
// give the mean 10.086, MR-bar 0.54 / 3 = 0.18 and E2 2.659; the S limits are 0.
TEST_P(XBarSLimitsTest, SingleReadingsFixedOnceTakeTheLimitsOfIndividuals) {
  JobFixture single({1, "I"});
  single.Parameter({{"SampleSize", 1}, {"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 3}});
  for (const double reading : {10.131, 30.0, 9.906, 10.221, 12.0}) single.Sample({reading});
  single.Homogenise(2);
  EXPECT_THAT(Limits("I"), ElementsAre("10.565|9.607|0|0"));
}

// So do single readings whose limits follow the chart's samples: over a period, samples 3 and 4
// (mean 10.0635, MR-bar 0.315 / 2), and without a block all four that count (mean 10.5645, MR-bar
// 2.319 / 4), where X-double-bar +/- A3 * 0 would again put both limits on the centre line.
TEST_P(XBarSLimitsTest, SingleReadingsOfTheChartsSamplesTakeTheLimitsOfIndividuals) {
  JobFixture single({1, "I"});
  single.Parameter({{"SampleSize", 1}, {"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 3}});
  for (const double reading : {10.131, 30.0, 9.906, 10.221, 12.0}) single.Sample({reading});
  single.Homogenise(2);
  Globals().ChartDataSource = "SEARCH";
  SetReportWindow({QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 2), QTime(8, 3)});
  const QStringList period = Limits("I");
  SetReportWindow({});
  ASSERT_EQ(period.size(), 1);
  EXPECT_EQ(period[0].section('|', 0, 1), "10.482|9.645");
  single.Parameter({{"RecalcLimitAfterSamples", -1}});
  Globals().ChartDataSource = "ON";
  Execute(Sql("delete from XBarSHeader"));
  const QStringList job = Limits("I");
  ASSERT_EQ(job.size(), 1);
  EXPECT_EQ(job[0].section('|', 0, 1), "12.106|9.023");
}

// With the station's stored-limits option the user's "CalculateControlLimit" setting keeps the
// stored limits in the job parameter, and so on the page.
TEST_P(XBarSLimitsTest, ShowsTheStoredLimitsWhileTheUsersSettingKeepsThem) {
  job.Parameter({{"UCLXBar", 11}, {"LCLXBar", 9}, {"UCLs", 0.7}, {"LCLs", 0}});
  Globals().StoredLimitsOptionA = true;
  SaveSetting("CalculateControlLimit", "1");
  EXPECT_THAT(Limits(), ElementsAre("11|9|0.7|0"));
}

// Limits recalculated as samples come in are those of the period's own samples, 3 and 4: from their
// readings X-double-bar 10.166667 and S-bar 0.293015, so 10.166667 +/- 1.954 x 0.293015.
TEST_P(XBarSLimitsTest, TakesAPeriodsSamplesFromTheirReadings) {
  job.Parameter({{"RepetativeReCalc", "Y"}});
  Globals().ChartDataSource = "SEARCH";
  SetReportWindow({QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 2), QTime(8, 3)});
  const QStringList limits = Limits();
  SetReportWindow({});
  ASSERT_EQ(limits.size(), 1);
  EXPECT_EQ(limits[0].section('|', 0, 1), "10.739|9.594");
  EXPECT_EQ(RowsOf(Sql("select SampleNo from XBarSDetail")), (QStringList{"3", "4"}));
}

}  // namespace
}  // namespace spc
