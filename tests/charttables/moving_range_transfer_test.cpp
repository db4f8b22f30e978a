/*
 * Runs TransferXMRChartData on a stored job and reads back XMRDetail and XMRHEADER. The fixture
 * places readings just before the window, inside it and in a homogenised sample, so a wrong
 * selection changes the rows, the moving ranges and the limits alike. The remaining tests cover a
 * parameter without readings and a transfer that fails.
 */
#include "charttables/moving_range_transfer.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class MovingRangeTransferTest : public DatabaseTest {
 protected:
  MovingRangeTransferTest() {
    // Before the window, then three readings in it, then one whose sample is homogenised.
    job.Parameter({{"SampleSize", 1}})
        .At({QDate(2026, 3, 1), QTime(23, 59)})
        .Sample({50})
        .At({QDate(2026, 3, 2), QTime(0, 0)})
        .Sample({10})
        .Sample({12})
        .Sample({9})
        .Sample({70})
        .Homogenise(5);
  }

  // Tag "SEARCH": the window from 2 March, sample size 1, stored precision 1.
  static ChartFetch Fetch() {
    ChartFetch fetch = FixtureFetch(3, "STATION1");
    fetch.parameter.SampleSize = 1;
    fetch.parameter.Precision = 2;
    fetch.parameter.RepetativeReCalc = "Y";
    // A block of 2 would take 10 and 12, with a mean of 11. The expected limits come from all
    // three readings in the window.
    fetch.parameter.RecalcLimitAfterSamples = 2;
    fetch.statistics.NoOfSamples = 3;
    fetch.source.window =
        TimeWindow{QDate(2026, 3, 2), QDate(2026, 3, 3), QTime(0, 0), QTime(0, 0)};
    return fetch;
  }

  JobFixture job;
};

TEST_F(MovingRangeTransferTest, WritesEachReadingOfTheWindowWithItsMovingRange) {
  // Another station's row under the same serial must outlive the transfer.
  Execute(Sql("insert into XMRDetail (ChartSerialNumber, StationNo) values (3, 'OTHER')"));
  TransferXMRChartData(Fetch());
  // The first range is 0: the 50 taken a minute before the window must not count, or it would be
  // 40. The homogenised 70 gets no row.
  EXPECT_THAT(RowsOf(Sql("select ReadingNo, Xvalue, MRValue, ReadingDateTime from XMRDetail "
                         "where StationNo = 'STATION1' and ChartSerialNumber = 3")),
              ElementsAre("1|10|0|2026-03-02 00:00:00", "2|12|2|2026-03-02 00:01:00",
                          "3|9|3|2026-03-02 00:02:00"));
  EXPECT_EQ(RowsOf(Sql("select count(*) from XMRDetail where StationNo = 'OTHER'")),
            QStringList{"1"});
  // 12 AM counts as the first minute of the day.
  EXPECT_THAT(
      RowsOf(Sql("select SampleSize, USLValue, LSLvalue, UCLXBar, LCLXBar, UCLmr, LCLmr, "
                 "xbaR, MRBar, UserCode, UOMDescription, PartParaCode, StationNo from XMRHEADER")),
      ElementsAre("1|16|6|14.77|5.89|5.46|0|10.33|1.67|ANNA|Millimetre|P|STATION1"));
}

TEST_F(MovingRangeTransferTest, WritesNothingWithoutAReading) {
  ChartFetch fetch = Fetch();
  // No reading is stored under this code, so not even a header may be written.
  fetch.parameter.PartParaCode = "NONE";
  TransferXMRChartData(fetch);
  EXPECT_EQ(RowsOf(Sql("select count(*) from XMRHEADER")), QStringList{"0"});
}

TEST_F(MovingRangeTransferTest, WritesTheWholeChartOrNothing) {
  ExpectEachFaultToLeaveNoRows(
      dialogs, [] { TransferXMRChartData(Fetch()); },
      Sql("select (select count(*) from XMRDetail), (select count(*) from XMRHEADER)"));
}

}  // namespace
}  // namespace spc
