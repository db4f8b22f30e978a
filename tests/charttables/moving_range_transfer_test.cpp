#include "charttables/moving_range_transfer.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"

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

  MovingRangeTransfer Transfer() const {
    return {
        .chart = {3, "STATION1"},
        .source = {.key = job.key(),
                   .window = [](SqlName date,
                                SqlName) { return Sql(" and {} >= {}", date, QDate(2026, 3, 2)); }},
        .rules = {.sample_size = 1,
                  .window = 2,
                  .recalculation = "Y",
                  .samples = 3,
                  .precision = 2,
                  .constants = IndividualsConstants()},
        .USLValue = 16,
        .LSLvalue = 6,
        .texts = {.PartNo = "PART1", .PartParaCode = "P"}};
  }

  JobFixture job;
};

TEST_F(MovingRangeTransferTest, WritesEachReadingOfTheWindowWithItsMovingRange) {
  Execute(Sql("insert into XMRDetail (ChartSerialNumber, StationNo) values (3, 'OTHER')"));
  TransferXMRChartData(Transfer());
  EXPECT_THAT(RowsOf(Sql("select ReadingNo, Xvalue, MRValue, ReadingDateTime from XMRDetail "
                         "where StationNo = 'STATION1' and ChartSerialNumber = 3")),
              ElementsAre("1|10|0|2026-03-02 00:00:00", "2|12|2|2026-03-02 00:01:00",
                          "3|9|3|2026-03-02 00:02:00"));
  EXPECT_EQ(RowsOf(Sql("select count(*) from XMRDetail where StationNo = 'OTHER'")),
            QStringList{"1"});
  // 12 AM counts as the first minute of the day.
  EXPECT_THAT(RowsOf(Sql("select SampleSize, USLValue, LSLvalue, UCLXBar, LCLXBar, UCLmr, LCLmr, "
                         "xbaR, MRBar, PartNo, PartParaCode, StationNo from XMRHEADER")),
              ElementsAre("1|16|6|14.77|5.89|5.46|0|10.33|1.67|PART1|P|STATION1"));
}

TEST_F(MovingRangeTransferTest, WritesNothingWithoutAReading) {
  MovingRangeTransfer transfer = Transfer();
  transfer.source.key.code = "NONE";
  TransferXMRChartData(transfer);
  EXPECT_EQ(RowsOf(Sql("select count(*) from XMRHEADER")), QStringList{"0"});
}

}  // namespace
}  // namespace spc
