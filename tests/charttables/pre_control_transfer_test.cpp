/*
 * Runs TransferPreControlChartData on single-reading samples and reads back PCTDetail and
 * PCTHeader. Readings stores samples a minute apart with rising values, so a point's value tells
 * its sample, and Fetch asks for a window that starts after the first four. The tests check which
 * readings join the window's and which limits the header gets.
 */
#include "charttables/pre_control_transfer.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class PreControlTransferTest : public DatabaseTest {
 protected:
  // Seven samples of one reading, a minute apart from 08:00 on 2 March.
  void Readings(int count) {
    job.Parameter({{"SampleSize", 1}, {"BestSample", 14}});
    // Sample n holds 10 + n and is taken n - 1 minutes after 08:00.
    for (int sample = 1; sample <= count; ++sample) job.Sample({10.0 + sample});
  }

  // From 08:04 on 2 March, when samples 5 to 7 were taken.
  static ChartFetch Fetch() {
    ChartFetch fetch = FixtureFetch(4, "STATION1");
    fetch.parameter.SampleSize = 1;
    fetch.source.window =
        TimeWindow{QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 4), QTime(9, 0)};
    return fetch;
  }

  static QStringList Points() {
    return RowsOf(
        Sql("select ChartSerialNumber, ReadingNo, XValue, ReadingDateTime, StationNo "
            "from PCTDetail order by ReadingNo"));
  }

  JobFixture job;
};

TEST_F(PreControlTransferTest, AddsTheSettingReadingsToTheWindowsEachOnce) {
  Readings(7);
  TransferPreControlChartData(Fetch());
  // The window holds samples 5 to 7 and the setting readings are samples 1 to 5. Sample 5 is in
  // both and must count once, giving 7 points and not 8.
  EXPECT_EQ(Points().size(), 7);
  EXPECT_EQ(Points()[0], "4|1|11|2026-03-02 08:00:00|STATION1");
  EXPECT_THAT(RowsOf(Sql("select USLValue, LSLvalue, xbaR, OneSideInd, StationNo from "
                         "PCTHeader")),
              ElementsAre("16|6|11|B|STATION1"));
}

TEST_F(PreControlTransferTest, HasNoSettingReadingsUnderFive) {
  Readings(4);
  ChartFetch fetch = Fetch();
  // Of the four samples, just the last, 14 at 08:03, is in this window; the other three must not
  // be added as setting readings.
  fetch.source.window->from_time = QTime(8, 3);
  TransferPreControlChartData(fetch);
  EXPECT_THAT(Points(), ElementsAre("4|4|14|2026-03-02 08:03:00|STATION1"));
}

// Also of a job parameter whose work order's date another writer stored in another form.
TEST_F(PreControlTransferTest, PairsALowerLimitAloneWithTheBestSample) {
  Readings(2);
  job.Parameter({{"OneSidedInd", "l"}, {"WorkOrderDate", "2026/03/01"}});
  TransferPreControlChartData(Fetch());
  // The best sample, 14, takes the upper limit's place, so the centre is (14 + 6) / 2 = 10 instead
  // of (16 + 6) / 2 = 11. The header is expected even though both readings lie before the window.
  EXPECT_THAT(RowsOf(Sql("select USLValue, LSLvalue, xbaR, OneSideInd from PCTHeader")),
              ElementsAre("14|6|10|l"));
}

TEST_F(PreControlTransferTest, WritesTheWholeChartOrNothing) {
  // Seven readings give the detail table rows to lose when a statement fails.
  Readings(7);
  ExpectEachFaultToLeaveNoRows(
      dialogs, [] { TransferPreControlChartData(Fetch()); },
      Sql("select (select count(*) from PCTDetail), "
          "(select count(*) from PCTHeader)"));
}

}  // namespace
}  // namespace spc
