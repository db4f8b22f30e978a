/*
 * Runs TransferMedianChartData on a stored job and reads back MedianDetail and MedianHeader. The
 * fixture stores three samples and moves one reading out of the window, so the transfer has to
 * drop a sample that is complete in the job but not in the window. Fetch builds the matching
 * request anew for each run.
 */
#include "charttables/median_transfer.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class MedianTransferTest : public DatabaseTest {
 protected:
  MedianTransferTest() {
    job.Sample({5, 1, 3}).Sample({2, 4, 6}).Sample({7, 8, 9});
    // The third sample's last reading falls after the window.
    Execute(
        Sql("update JobReading set ReadingDate = {} where SampleNo = 3 and "
            "ReadingSerialNo = 3",
            QDate(2026, 3, 9)));
  }

  // Tag "SEARCH" over 2 March, stored precision 1, recalculated every 2 samples.
  static ChartFetch Fetch() {
    ChartFetch fetch = FixtureFetch(2, "STATION1");
    fetch.ChartCode = "Median";
    fetch.parameter.Precision = 2;
    fetch.parameter.RepetativeReCalc = "Y";
    fetch.parameter.RecalcLimitAfterSamples = 2;
    // These limits would show in the header if nothing were recalculated; 8.26 and -1.26 are
    // expected instead.
    fetch.parameter.UCLXBarValue = 11;
    fetch.parameter.LCLXBarValue = 9;
    // Three counts the job's samples; two of them are complete within the window.
    fetch.statistics.NoOfSamples = 3;
    fetch.statistics.OverallStdDev = 1;
    fetch.statistics.constants = {.d3 = 0, .d4 = 2.574, .a2_median = 1.19};
    fetch.source.window =
        TimeWindow{QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(0, 0), QTime(23, 59, 59)};
    return fetch;
  }

  JobFixture job;
};

TEST_F(MedianTransferTest, ChartsTheCompleteSamplesOfTheWindow) {
  ChartFetch fetch = Fetch();
  TransferMedianChartData(fetch);
  // Sample 3 keeps just 7 and 8 in the window, so it gets no row.
  EXPECT_THAT(
      RowsOf(Sql("select SampleNo, ChartSerialNumber, MedianValue, SampleRange, "
                 "SampleDateTime, StationNo from MedianDetail")),
      ElementsAre("1|2|3|4|2026-03-02 08:00:00|STATION1", "2|2|4|4|2026-03-02 08:01:00|STATION1"));
  // Cp 10 / 6 and Cpk (3.5 - 6) / 3 with sigma 1, about the median.
  EXPECT_THAT(RowsOf(Sql("select UCLMedian, LCLMedian, UCLr, LCLr, XMedianBar, RBar, Cp, Cpk, "
                         "A2, D4, PartParaCode, StationNo from MedianHeader")),
              ElementsAre("8.26|-1.26|10.3|0|3.5|4|1.67|-0.83|1.19|2.574|P|STATION1"));
}

TEST_F(MedianTransferTest, WritesTheWholeChartOrNothing) {
  // One row per table, so a failure tells which table kept rows.
  ExpectEachFaultToLeaveNoRows(
      dialogs,
      [] {
        ChartFetch fetch = Fetch();
        TransferMedianChartData(fetch);
      },
      Sql("select 'detail', count(*) from MedianDetail union all "
          "select 'header', count(*) from MedianHeader"));
}

}  // namespace
}  // namespace spc
