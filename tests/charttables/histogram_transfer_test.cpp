/*
 * Runs TransferHistData on a sandbox database and reads back the HistHeader row and the HistDetail
 * readings it leaves. The fixture's constructor stores a live job over 1 to 3 March and an
 * archived one over 4 and 5 March, so the days and readings in the tables tell which job a fetch
 * was served from. Tests vary the source, the option code and the inspection in the fetch, then
 * compare rows as joined text. The last test makes the transfer fail and expects both tables to
 * stay empty.
 */
#include "charttables/histogram_transfer.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

const QTime kEight(8, 0);

class HistogramTransferTest : public DatabaseTest {
 protected:
  HistogramTransferTest() {
    JobFixture live;
    live.At({QDate(2026, 3, 1), kEight}).Sample({9, 10, 11});
    live.At({QDate(2026, 3, 2), kEight}).Sample({10, 11, 12});
    // Sample 3 is homogenised: its readings 11, 12 and 13 are expected in no result, yet its day,
    // 3 March, still ends the header's range.
    live.At({QDate(2026, 3, 3), kEight}).Sample({11, 12, 13}).Homogenise(3);
    JobFixture archived({1, "P", true});
    archived.At({QDate(2026, 3, 4), kEight}).Sample({20, 21, 22});
    archived.At({QDate(2026, 3, 5), kEight}).Sample({23, 24, 25}).Homogenise(2);
  }

  static ChartFetch Fetch(const ChartSource& source, const QString& option_code) {
    ChartFetch fetch = FixtureFetch();
    fetch.source = source;
    fetch.parameter.ChartOptionCode = option_code;
    return fetch;
  }
};

TEST_F(HistogramTransferTest, TheHeaderHoldsTheLimitsAsNumbersAndTheDaysOfTheReadings) {
  // German writes a decimal comma, so 1250.5 comes back unchanged only if the limit reaches the
  // table as a number and not as text in the default locale.
  QLocale::setDefault(QLocale("de_DE"));
  ChartFetch fetch = Fetch(SourceOf(u"ON", false, {}), "21211111");
  fetch.parameter.USLValue = 1250.5;
  fetch.parameter.OneSideInd = Sides::kUpperOnly;
  // The five figures all differ, so two swapped columns would show in the row.
  fetch.statistics = {
      .OverallStdDev = 0.75, .CpValue = 1.5, .CpkValue = 1.25, .PpValue = 1.4, .PpkValue = 1.2};

  TransferHistData(fetch);

  EXPECT_THAT(RowsOf(Sql("select * from HistHeader")),
              ElementsAre("1|PART1|WO1|Turning|Diameter P|1.5|1.25|Millimetre|1250.5|6|0.75|11|"
                          "2026-03-01|2026-03-03|TURN|P|1.4|1.2|U|M1|MINE"));
}

// The readings that the fetch's statistics take, whatever the chart choice or the inspection: the
// homogenised samples are left out.
TEST_F(HistogramTransferTest, TheSourceAndTheInspectionSelectTheReadings) {
  const TimeWindow march2_to_3{QDate(2026, 3, 2), QDate(2026, 3, 3), QTime(0, 0), QTime(23, 59)};
  struct Case {
    ChartSource source;
    const char* option_code;
    bool full_inspection;
    const char* days;
    std::vector<const char*> readings;
  };
  const std::vector<const char*> live_sampled = {"9", "10", "11", "10", "11", "12"};
  // ON with the flag set still yields the live readings, and HISTR without it the archived ones.
  // In the last case a search with the flag set finds nothing, as the archived days, 4 and 5
  // March, lie outside the window; one header with null dates and no detail row is expected.
  const Case cases[] = {
      {SourceOf(u"ON", true, {}), "21211111", false, "2026-03-01|2026-03-03", live_sampled},
      {SourceOf(u"ON", true, {}), "11211111", false, "2026-03-01|2026-03-03", live_sampled},
      {SourceOf(u"ON", false, {}), "21211111", true, "2026-03-01|2026-03-03", live_sampled},
      {SourceOf(u"HISTR", false, {}),
       "11211111",
       false,
       "2026-03-04|2026-03-05",
       {"20", "21", "22"}},
      {SourceOf(u"HISTR", false, {}),
       "21211111",
       true,
       "2026-03-04|2026-03-05",
       {"20", "21", "22"}},
      {SourceOf(u"SEARCH", false, march2_to_3),
       "21211111",
       false,
       "2026-03-02|2026-03-03",
       {"10", "11", "12"}},
      {SourceOf(u"SEARCH", false, march2_to_3),
       "1",
       false,
       "2026-03-02|2026-03-03",
       {"10", "11", "12"}},
      {SourceOf(u"SEARCH", false, march2_to_3),
       "2",
       true,
       "2026-03-02|2026-03-03",
       {"10", "11", "12"}},
      {SourceOf(u"SEARCH", true, march2_to_3), "", false, "NULL|NULL", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.option_code << (c.full_inspection ? " full" : " sampled") << " " << c.days);
    // The passes share one chart serial and station, and ElementsAre wants exactly one header row,
    // so both tables are emptied first.
    Execute(Sql("delete from HistHeader"));
    Execute(Sql("delete from HistDetail"));
    ChartFetch fetch = Fetch(c.source, c.option_code);
    fetch.parameter.FullInspection = c.full_inspection;
    TransferHistData(fetch);
    EXPECT_THAT(RowsOf(Sql("select FromDate, ToDate from HistHeader")), ElementsAre(c.days));
    EXPECT_THAT(RowsOf(Sql("select Reading from HistDetail order by rowid")),
                testing::ElementsAreArray(c.readings));
  }
}

// The days of the readings are the days that their dates name, in whichever form another writer
// stored them.
TEST_F(HistogramTransferTest, TheDaysOfTheReadingsAreReadInEveryStoredForm) {
  // The first and last days are rewritten and the middle one is not, so two forms stand side by
  // side. Compared as text, '-' sorts before '/', and a dashed 2 March would pass for the earliest
  // day.
  Execute(Sql("update JobReading set ReadingDate = '2026/03/01' where SampleNo = 1"));
  Execute(Sql("update JobReading set ReadingDate = '2026/03/03' where SampleNo = 3"));
  ChartFetch fetch = Fetch(SourceOf(u"ON", false, {}), "21211111");
  TransferHistData(fetch);
  EXPECT_THAT(RowsOf(Sql("select FromDate, ToDate from HistHeader")),
              ElementsAre("2026-03-01|2026-03-03"));
}

TEST_F(HistogramTransferTest, AFailingStatementLeavesNoHalfOfTheChart) {
  ExpectEachFaultToLeaveNoRows(
      dialogs,
      [] {
        ChartFetch fetch = Fetch(SourceOf(u"ON", false, {}), "2");
        TransferHistData(fetch);
      },
      Sql("select (select count(*) from HistHeader), (select count(*) from HistDetail)"));
  // The failure must also reach the user as an error, besides leaving no rows.
  EXPECT_THAT(dialogs.Errors(), testing::Contains("-2147467259  disk full"));
}

}  // namespace
}  // namespace spc
