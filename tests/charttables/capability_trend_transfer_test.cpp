/*
 * Runs a weekly CPK fetch with the default table writers and checks the capability points that it
 * stores. The fixture puts one sample into each of three successive weeks, and FetchTrend sends
 * the whole period through FetchChartData, so each week ends as one XHeader row and one XDetail
 * row.
 */
#include "charttables/capability_trend_transfer.h"

#include <gmock/gmock.h>

#include "shared/global_settings.h"
#include "charttables/chart_data_fetch.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class CapabilityTrendTest : public DatabaseTest {
 protected:
  CapabilityTrendTest() {
    // Specification 4 to 16 on both sides, stored precision 1; one sample in the middle of each
    // week.
    job.Parameter({{"LSLValue", 4}, {"USLValue", 16}, {"PrecisionInd", 1}});
    job.At({QDate(2026, 3, 4), QTime(8, 0)}).Sample({9, 10, 11});
    job.At({QDate(2026, 3, 11), QTime(12, 0)}).Sample({10, 12, 14});
    job.At({QDate(2026, 3, 18), QTime(8, 0)}).Sample({11, 11, 11});
  }

  // Three whole weeks from 1 March under the tag "SEARCH".
  void FetchTrend() {
    Globals().ChartDataSource = "SEARCH";
    FetchRequest request;
    request.kind = FetchKind::kWeekly;
    request.serial = 1;
    request.chart_code = "CPK";
    request.part_para_code = "P";
    request.job = {1, "WO1", QDate(2026, 3, 1), "PART1", "TURN", "M1"};
    request.station = "STATION1";
    // The 21 days split into 1 to 7, 8 to 14 and 15 to 21 March; the samples lie on the 4th, 11th
    // and 18th.
    request.period = {QDate(2026, 3, 1), QDate(2026, 3, 21), QTime(0, 0), QTime(23, 59, 59)};
    std::vector<CapabilityRow> capability;
    FetchChartData(request, capability);
  }

  JobFixture job;
};

TEST_F(CapabilityTrendTest, WritesAPointOfEachWeeksOwnIndices) {
  // Week one gives (16 - 4) / (6 * 1) = 2. Week two has mean 12 and sigma 2, so 12 / 12 = 1, and
  // (16 - 12) / (3 * 2) = 0.67 towards the nearer limit.
  FetchTrend();
  // Sigma 1, then 2, then 0, which leaves no index rather than an earlier week's.
  EXPECT_THAT(RowsOf(Sql("select ReadingNo, ChartSerialNumber, XValue, CpkValue, PpValue, "
                         "PpkValue, SampleNo, BatchNo, SampleDateTime, StationNo from XDetail "
                         "order by SampleDateTime")),
              ElementsAre("1|1|2|2|2|2|1|3|2026-03-04 08:00:00|STATION1",
                          "1|1|1|0.67|1|0.67|2|3|2026-03-11 12:00:00|STATION1",
                          "1|1|0|0|0|0|3|3|2026-03-18 08:00:00|STATION1"));
  // The weeks share the request's serial, so it does not identify a single header row.
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, xbaR, StationNo from XHeader")),
              ElementsAre("1|0|STATION1", "1|0|STATION1", "1|0|STATION1"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace spc
