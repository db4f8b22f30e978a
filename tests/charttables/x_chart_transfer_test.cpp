/*
 * Checks the rows that TransferXChartData writes to XDetail and XHeader for a job of single
 * readings. The fixture enters its samples out of time order, Fetch describes chart 5 of station
 * STATION1, and the tests read the written rows back with Points or a query of their own. The
 * fetch has to name the job's parameter for any point to be written. A test that transfers twice
 * clears both tables in between, since old points would otherwise be read with the new ones.
 */
#include "charttables/x_chart_transfer.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class XChartTransferTest : public DatabaseTest {
 protected:
  XChartTransferTest() {
    // Samples 1, 2 and 3 lie at 12:00 on 1 March, 23:00 on the day before and 00:30 on 1 March, so
    // their time order is 2, 3, 1. The homogenised 40 would lift the mean from 12 to 19 if it
    // counted.
    job.Parameter({{"SampleSize", 1}, {"UCLXBar", 17}, {"LCLXBar", 7}})
        .At({QDate(2026, 3, 1), QTime(12, 0)})
        .Sample({10})
        .At({QDate(2026, 2, 28), QTime(23, 0)})
        .Sample({12})
        .At({QDate(2026, 3, 1), QTime(0, 30)})
        .Sample({14})
        .Sample({40})
        .Homogenise(4);
  }

  static ChartFetch Fetch(bool full_inspection = false) {
    ChartFetch fetch = FixtureFetch(5, "STATION1");
    fetch.parameter.SampleSize = 1;
    fetch.parameter.FullInspection = full_inspection;
    fetch.parameter.UCLXBarValue = 17;
    fetch.parameter.LCLXBarValue = 7;
    return fetch;
  }

  static QStringList Points() {
    return RowsOf(
        Sql("select SampleNo, XValue, SampleDateTime from XDetail "
            "where StationNo = 'STATION1' order by SampleDateTime"));
  }

  JobFixture job;
};

TEST_F(XChartTransferTest, CopiesTheReadingsInTheOrderTheyWereTaken) {
  // Another station's point of the same chart neither moves the mean nor goes.
  Execute(Sql("insert into XDetail (ChartSerialNumber, XValue, StationNo) values (5, 100, 'S2')"));
  TransferXChartData(Fetch());
  EXPECT_THAT(Points(), ElementsAre("2|12|2026-02-28 23:00:00", "3|14|2026-03-01 00:30:00",
                                    "1|10|2026-03-01 12:00:00"));
  // The fifth figure is the mean (10 + 12 + 14) / 3 = 12; the other station's 100 would make it
  // 34.
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, SampleSize, USLValue, LSLvalue, xbaR, "
                         "LCLXBar, UCLXBar, PartParaCode, StationNo from XHeader")),
              ElementsAre("5|1|16|6|12|7|17|P|STATION1"));
  EXPECT_EQ(RowsOf(Sql("select count(*) from XDetail where StationNo = 'S2'")), QStringList{"1"});
}

// The homogenised fourth sample is no point, whatever the inspection, and the readings of the
// open sample are.
TEST_F(XChartTransferTest, TakesTheReadingsThatCountUnderEitherInspection) {
  job.OpenSample({13});
  for (const bool full_inspection : {false, true}) {
    Execute(Sql("delete from XDetail"));
    Execute(Sql("delete from XHeader"));
    TransferXChartData(Fetch(full_inspection));
    EXPECT_THAT(Points(), ElementsAre("2|12|2026-02-28 23:00:00", "3|14|2026-03-01 00:30:00",
                                      "5|13|2026-03-01 00:32:00", "1|10|2026-03-01 12:00:00"))
        << full_inspection;
  }
}

// A reading lies in the window by its own time, whatever its sample's date says.
TEST_F(XChartTransferTest, TakesTheReadingsInsideTheWindowByTheirOwnTime) {
  // Sample 1 is now dated before the window while its reading keeps 1 March 12:00, so a filter on
  // the sample's date would lose a point that belongs.
  Execute(Sql("update JobSample set SampleDate = {} where SampleNo = 1", QDate(2026, 2, 27)));
  ChartFetch fetch = Fetch();
  // 1 March from 12 AM to 12 PM, both included.
  fetch.source.window = TimeWindow{QDate(2026, 3, 1), QDate(2026, 3, 1), QTime(0, 0), QTime(12, 0)};
  for (const bool full_inspection : {false, true}) {
    Execute(Sql("delete from XDetail"));
    Execute(Sql("delete from XHeader"));
    fetch.parameter.FullInspection = full_inspection;
    TransferXChartData(fetch);
    EXPECT_THAT(Points(), ElementsAre("3|14|2026-03-01 00:30:00", "1|10|2026-03-01 12:00:00"))
        << full_inspection;
  }
}

TEST_F(XChartTransferTest, WritesNoHeaderWithoutAPoint) {
  ChartFetch fetch = Fetch();
  // The job has no sample under this code, and an empty chart must not show the user an error.
  fetch.parameter.PartParaCode = "NONE";
  TransferXChartData(fetch);
  EXPECT_EQ(RowsOf(Sql("select count(*) from XHeader")), QStringList{"0"});
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(XChartTransferTest, WritesTheWholeChartOrNothing) {
  ExpectEachFaultToLeaveNoRows(
      dialogs, [] { TransferXChartData(Fetch()); },
      Sql("select (select count(*) from XDetail), "
          "(select count(*) from XHeader)"));
}

}  // namespace
}  // namespace spc
