/*
 * Checks the header and sample rows that TransferXBarRData writes, above all which of several sets
 * of limits reaches XBarRHeader. The constructor stores one job twice, live with means from 10 to
 * 12 and archived with 21, so a written mean tells which source was read. Fetch fills in two sets
 * of limits, one in the parameter and a narrower one in the statistics, and Limits shows which was
 * taken. Tests that compare limits case by case delete the header in between, because Limits
 * returns every row of it.
 */
#include "charttables/xbar_r_transfer.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class XBarRTransferTest : public DatabaseTest {
 protected:
  XBarRTransferTest() {
    JobFixture live;
    live.At({QDate(2026, 3, 2), QTime(0, 5)}).Sample({9, 10, 11});
    live.At({QDate(2026, 3, 2), QTime(12, 5)}).Sample({10, 12, 14}).Homogenise(2);
    live.At({QDate(2026, 3, 3), QTime(23, 0)}).Sample({11, 11, 11});
    // The gap from 2 to 7 keeps sample numbers apart from row counts, and a sample with a null
    // mark must still count although it has a cause beside it.
    Execute(
        Sql("update JobSample set SampleNo = 7, HomogenizationInd = null,"
            " AssignableCause = 'tool' where SampleNo = 3"));
    JobFixture({1, "P", true}).At({QDate(2026, 3, 4), QTime(8, 0)}).Sample({20, 21, 22});
  }

  // Stored limits 9 to 11 and 0 to 2; the fetch's 9.5 to 10.5 and 0.5 to 1.5.
  static ChartFetch Fetch(const ChartSource& source, int recalculation_period,
                          const QString& recalculation) {
    ChartFetch fetch = FixtureFetch();
    fetch.source = source;
    FetchedParameter& parameter = fetch.parameter;
    parameter.RecalcLimitAfterSamples = recalculation_period;
    parameter.RepetativeReCalc = recalculation;
    parameter.UCLXBarValue = 11;
    parameter.LCLXBarValue = 9;
    parameter.UCLr = 2;
    parameter.LCLr = 0;
    FetchStatistics& statistics = fetch.statistics;
    statistics.UCLXBarValue = 10.5;
    statistics.LCLXBarValue = 9.5;
    statistics.UCLr = 1.5;
    statistics.LCLr = 0.5;
    return fetch;
  }

  static QStringList Limits() {
    return RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr from XBarRHeader"));
  }
};

const Sql kSamples(
    "select ChartSerialNumber, SampleNo, XBar, SampleRange, SampleDateTime, HomogenizationInd,"
    " AssignableCause, StationNo from XBarRDetail order by SampleNo");

TEST_F(XBarRTransferTest, WritesTheHeaderInItsColumnOrderAndTheSamplesThatCount) {
  ChartFetch fetch = Fetch(SourceOf(u"ON", true, {}), 10, "N");
  fetch.statistics.XDoubleBar = 10.5;
  fetch.statistics.RBarValue = 1;
  fetch.statistics.OverallStdDev = 0.8;
  fetch.statistics.CpValue = 1.6;
  fetch.statistics.CpkValue = 1.4;
  fetch.statistics.PpValue = 1.5;
  fetch.statistics.PpkValue = 1.3;
  fetch.statistics.constants = {.a2 = 1.023, .d3 = 0, .d4 = 2.574};

  TransferXBarRData(fetch);

  EXPECT_THAT(RowsOf(Sql("select * from XBarRHeader")),
              ElementsAre("1|3|16|6|10.5|9.5|1.5|0.5|10.5|1|ANNA|PART1|WO1|M1|Turning|Diameter P|"
                          "Millimetre|1.6|1.4|1.023|0|2.574|N|TURN|P|1.5|1.3|0.8|MINE|NULL|NULL"));
  // Sample 2 is left out as homogenised. Sample 7 reads 11 three times, hence mean 11 and range 0.
  EXPECT_THAT(RowsOf(kSamples), ElementsAre("1|1|10|2|2026-03-02 00:05:00|N|NULL|MINE",
                                            "1|7|11|0|2026-03-03 23:00:00|NULL|tool|MINE"));
}

TEST_F(XBarRTransferTest, TheWholeLiveJobTakesTheFetchsLimitsOnlyWhereTheyStayFixed) {
  const ChartSource live = SourceOf(u"ON", false, {});
  const ChartSource windowed = SourceOf(u"SEARCH", false, TimeWindow());
  struct Case {
    ChartSource source;
    int recalculation_period;
    const char* recalculation;
    const char* limits;
  };
  // A period of 0 gives the stored limits for either source. Otherwise the windowed chart takes
  // the fetch's limits, even at -1, and the whole live job takes them only with N; an empty
  // setting acts there as Y does.
  const Case cases[] = {
      {live, 10, "N", "10.5|9.5|1.5|0.5"},
      {live, 10, "Y", "11|9|2|0"},
      {live, 10, "", "11|9|2|0"},
      {live, 0, "N", "11|9|2|0"},
      {windowed, 10, "Y", "10.5|9.5|1.5|0.5"},
      {windowed, -1, "", "10.5|9.5|1.5|0.5"},
      {windowed, 0, "N", "11|9|2|0"},
  };
  for (const Case& c : cases) {
    Execute(Sql("delete from XBarRHeader"));
    ChartFetch fetch = Fetch(c.source, c.recalculation_period, c.recalculation);
    TransferXBarRData(fetch);
    EXPECT_THAT(Limits(), ElementsAre(c.limits)) << c.recalculation_period << c.recalculation;
  }
}

TEST_F(XBarRTransferTest, TheDisplayOfSeveralRevisionsTakesTheirOutermostLimits) {
  // The outermost limits are picked one by one: over both revisions the greatest UCLXBar, 12, and
  // the least LCLXBar, 8, come from the first, the greatest UCLr, 3.5, and the least LCLr, 0.1,
  // from the second.
  Execute(
      Sql("insert into ControlLimitsRevision (JobSerialNo, PartParaCode, FromSample, ToSample,"
          " UCLXBar, LCLXBar, UCLr, LCLr) values (1, 'P', 1, 2, 12, 8, 3, 0.2),"
          " (1, 'P', 3, 7, 11.5, 8.5, 3.5, 0.1)"));
  struct Case {
    const char* recalculation;
    const char* limits;
  };
  // Recalculated limits: every revision of samples 1 to 7. Fixed limits: then those that hold all
  // of the last three samples, 5 to 7.
  const Case cases[] = {{"Y", "12|8|3.5|0.1"}, {"N", "11.5|8.5|3.5|0.1"}};
  for (const Case& c : cases) {
    Execute(Sql("delete from XBarRHeader"));
    // The stored row decides here: the fetch below says N in both cases, yet the expected limits
    // differ.
    Execute(Sql("update JobParameter set RepetativeReCalc = {}", c.recalculation));
    ChartFetch fetch = Fetch(SourceOf(u"ON", false, {}), 10, "N");
    fetch.revisions = RevisionDisplay{.choice = {.key = {1, "P"}},
                                      .window = {.MultipleCntrLimtsSampleToDisplay = 3}};
    TransferXBarRData(fetch);
    EXPECT_THAT(Limits(), ElementsAre(c.limits)) << c.recalculation;
  }
}

TEST_F(XBarRTransferTest, AnArchivedJobKeepsTheStationsHeaderAndEachSourceItsSamples) {
  const TimeWindow march2_from_noon{QDate(2026, 3, 2), QDate(2026, 3, 3), QTime(12, 0),
                                    QTime(23, 0)};
  ChartFetch other_station = Fetch(SourceOf(u"HISTR", false, {}), 0, "N");
  other_station.station = "OTHER";
  TransferXBarRData(other_station);
  // The second call must not add another header for MINE, but it does add the sample row again, so
  // the detail below holds 1|1|21|MINE twice.
  for (int call = 0; call < 2; ++call) {
    ChartFetch archived = Fetch(SourceOf(u"HISTR", false, {}), 0, "N");
    TransferXBarRData(archived);
  }
  // The window reads the live rows: sample 1 at 00:05 lies before noon, sample 2 is homogenised,
  // and sample 7 at 23:00 falls on the upper bound, which is included.
  ChartFetch windowed = Fetch(SourceOf(u"SEARCH", false, march2_from_noon), 0, "N");
  windowed.serial = 2;
  TransferXBarRData(windowed);

  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, StationNo from XBarRHeader order by rowid")),
              ElementsAre("1|OTHER", "1|MINE", "2|MINE"));
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, SampleNo, XBar, StationNo from XBarRDetail"
                         " order by rowid")),
              ElementsAre("1|1|21|OTHER", "1|1|21|MINE", "1|1|21|MINE", "2|7|11|MINE"));
}

TEST_F(XBarRTransferTest, AFailingStatementLeavesNoHalfOfTheChart) {
  ExpectEachFaultToLeaveNoRows(
      dialogs,
      [] {
        ChartFetch fetch = Fetch(SourceOf(u"HISTR", false, {}), 0, "N");
        fetch.revisions = RevisionDisplay{.choice = {.key = {1, "P"}}};
        TransferXBarRData(fetch);
      },
      Sql("select (select count(*) from XBarRHeader), (select count(*) from XBarRDetail)"));
  // The failure must also reach the user, not only leave the tables empty.
  EXPECT_THAT(dialogs.Errors(), testing::Contains("-2147467259  disk full"));
}

}  // namespace
}  // namespace spc
