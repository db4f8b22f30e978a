#include "charttables/xbar_s_transfer.h"

#include <gmock/gmock.h>

#include "shared/global_settings.h"
#include "shared/stats_constants.h"
#include "charttables/chart_data_fetch.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class XBarSTransferTest : public DatabaseTest {
 protected:
  XBarSTransferTest() {
    // Standard deviations 0.3, 0.2 and 0.4, then a homogenised sample.
    job.Sample({9.7, 10, 10.3}).Sample({9.8, 10, 10.2}).Sample({9.6, 10, 10.4});
    job.Sample({10, 10, 10}).Homogenise(4);
  }

  // Tag "ON", sampling, recalculated every `window` samples; stored limits 9 and 11, UCLr 0.8 and
  // UCLs 0.7.
  static ChartFetch Fetch(int window) {
    ChartFetch fetch = FixtureFetch(2, "STATION1");
    fetch.parameter.RepetativeReCalc = "Y";
    fetch.parameter.RecalcLimitAfterSamples = window;
    fetch.parameter.UCLXBarValue = 11;
    fetch.parameter.LCLXBarValue = 9;
    fetch.parameter.UCLr = 0.8;
    fetch.parameter.UCLs = 0.7;
    fetch.parameter.LCLs = 0;
    fetch.statistics.NoOfSamples = 4;
    fetch.statistics.NoOfHomogenizedSamples = 1;
    fetch.statistics.constants = {.a3 = 1.954, .b3 = 0, .b4 = 2.568};
    return fetch;
  }

  static QStringList Header() {
    return RowsOf(
        Sql("select UCLXBar, LCLXBar, UCLs, LCLs, PartParaCode, StationNo "
            "from XBarSHeader"));
  }

  JobFixture job;
};

TEST_F(XBarSTransferTest, FilesEachSamplesDeviationAsItsPoint) {
  ChartFetch fetch = Fetch(4);
  TransferXbarSChartData(fetch);
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ChartSerialNumber, XBar, SampleRange, SampleDateTime, "
                         "StationNo from XBarSDetail")),
              ElementsAre("1|2|10|0.3|2026-03-02 08:00:00|STATION1",
                          "2|2|10|0.2|2026-03-02 08:01:00|STATION1",
                          "3|2|10|0.4|2026-03-02 08:02:00|STATION1"));
  // Four samples, but three that count: too few for a block of four.
  EXPECT_THAT(Header(), ElementsAre("11|9|0.7|0|P|STATION1"));
}

TEST_F(XBarSTransferTest, TakesTheLimitsOverTheLastCompleteBlock) {
  ChartFetch fetch = Fetch(3);
  TransferXbarSChartData(fetch);
  // X-double-bar 10 and S-bar 0.3 over samples 1 to 3.
  EXPECT_THAT(Header(), ElementsAre("10.586|9.414|0.77|0|P|STATION1"));
}

// Single readings take the limits of individuals over the block, as the stored limits do: their
// S is 0, and X-double-bar +/- A3 * S-bar would put both limits on the centre line. The readings
// 10.131, 9.906 and 10.221: mean 10.086, MR-bar 0.54 / 3 = 0.18 and E2 2.659; the S limits are 0.
TEST_F(XBarSTransferTest, SingleReadingsTakeTheLimitsOfIndividuals) {
  JobFixture single({1, "I"});
  single.Parameter({{"SampleSize", 1}, {"SubGroupSize", 1}});
  for (const double reading : {10.131, 9.906, 10.221}) single.Sample({reading});
  ChartFetch fetch = Fetch(3);
  fetch.parameter.PartParaCode = "I";
  fetch.parameter.SampleSize = 1;
  fetch.statistics.NoOfSamples = 3;
  fetch.statistics.NoOfHomogenizedSamples = 0;
  fetch.statistics.constants = IndividualsConstants();
  TransferXbarSChartData(fetch);
  EXPECT_THAT(Header(), ElementsAre("10.565|9.607|0|0|I|STATION1"));
}

TEST_F(XBarSTransferTest, TakesAnArchivedJobsLimitsFromItsHistorySamples) {
  JobFixture archived({1, "H", true});
  archived.Sample({19.7, 20, 20.3}).Sample({19.7, 20, 20.3}).Sample({19.7, 20, 20.3});
  ChartFetch fetch = Fetch(3);
  fetch.parameter.PartParaCode = "H";
  fetch.source.history = true;
  TransferXbarSChartData(fetch);
  // X-double-bar 20 and S-bar 0.3 over the three history samples.
  EXPECT_THAT(Header(), ElementsAre("20.586|19.414|0.77|0|H|STATION1"));
}

TEST_F(XBarSTransferTest, KeepsTheFetchsLimitsForAWindow) {
  ChartFetch fetch = Fetch(0);
  fetch.statistics.UCLxSValue = 12;
  fetch.statistics.UCLs = 0.5;
  fetch.source.window = TimeWindow{QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 1), QTime(9, 0)};
  TransferXbarSChartData(fetch);
  EXPECT_THAT(Header(), ElementsAre("12|NULL|0.5|0|P|STATION1"));
  EXPECT_EQ(RowsOf(Sql("select SampleNo from XBarSDetail")), (QStringList{"2", "3"}));
}

TEST_F(XBarSTransferTest, WritesTheWholeChartOrNothing) {
  ExpectEachFaultToLeaveNoRows(
      dialogs,
      [] {
        ChartFetch fetch = Fetch(0);
        fetch.source.window = TimeWindow{QDate(2026, 3, 2), QDate(2026, 3, 2), {}, {}};
        TransferXbarSChartData(fetch);
      },
      Sql("select (select count(*) from XBarSDetail), (select count(*) from XBarSHeader)"));
}

// Through the chart-data fetch: limits that are taken once over the first five samples are the
// stored ones while fewer count, the S chart then taking the range limits.
// The S chart takes the stored S limits, never the range chart's, and without them B4 x S-bar:
// 2.568 x 0.3 and 0.
TEST_F(XBarSTransferTest, KeepsTheStoredLimitsUntilTheFirstWindowIsFull) {
  Globals().ChartDataSource = "ON";
  job.Parameter({{"RepetativeReCalc", "N"},
                 {"RecalcLimitAfterSamples", 5},
                 {"UCLXBar", 11},
                 {"LCLXBar", 9},
                 {"UCLr", 0.8},
                 {"LCLr", 0},
                 {"UCLs", 0.75},
                 {"LCLs", 0.01}});
  FetchRequest request{.serial = 3, .chart_code = "XBarS", .part_para_code = "P"};
  request.job = {1, "WO1", QDate(2026, 3, 1), "PART1", "TURN", "M1"};
  request.station = "STATION1";
  std::vector<CapabilityRow> capability;
  FetchChartData(request, capability);
  EXPECT_THAT(Header(), ElementsAre("11|9|0.75|0.01|P|STATION1"));
  EXPECT_EQ(RowsOf(Sql("select count(*) from XBarSDetail")), QStringList{"3"});
  Execute(Sql("delete from XBarSHeader"));
  Execute(Sql("update JobParameter set UCLs = null, LCLs = null"));
  FetchChartData(request, capability);
  EXPECT_THAT(Header(), ElementsAre("11|9|0.77|0|P|STATION1"));
}

// Another system may mark a sample otherwise than 'Y' and 'N': only a mark that says yes leaves it
// out of the limits and of the chart, and its centre lines with it. Samples 1 to 3 give the limits
// and, alone, X-double-bar 10 and S-bar 0.3; with sample 5 (21, S 1) 12.75 and 0.475.
TEST_F(XBarSTransferTest, ASampleThatTheLimitsLeaveOutIsNoPoint) {
  Globals().ChartDataSource = "ON";
  job.Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 3}});
  job.Sample({20, 21, 22});
  KeepDatabase();
  struct Case {
    const char* mark;
    const char* header;
    QStringList points;
  };
  for (const Case& c : {Case{"y", "10.586|9.414|0.77|0|10|0.3", {"1", "2", "3"}},
                        Case{" ", "10.586|9.414|0.77|0|12.75|0.475", {"1", "2", "3", "5"}}}) {
    SCOPED_TRACE(c.mark);
    RestoreDatabase();
    Execute(Sql("update JobSample set HomogenizationInd = {} where SampleNo = 5", c.mark));
    FetchRequest request{.serial = 3, .chart_code = "XBarS", .part_para_code = "P"};
    request.job = {1, "WO1", QDate(2026, 3, 1), "PART1", "TURN", "M1"};
    request.station = "STATION1";
    std::vector<CapabilityRow> capability;
    FetchChartData(request, capability);
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLs, LCLs, XDoubleBar, SBar "
                           "from XBarSHeader")),
                ElementsAre(c.header));
    EXPECT_EQ(RowsOf(Sql("select SampleNo from XBarSDetail order by SampleNo")), c.points);
  }
}

}  // namespace
}  // namespace spc
