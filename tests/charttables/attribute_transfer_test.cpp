/*
 * Copies job readings into the header and detail tables of the P, U, C and NP charts and compares
 * the stored rows with expected text. The Reading helper stores samples in the live or the history
 * table, FixtureFetch supplies the fetch, and a Fill function then writes a header and one detail
 * row for each reading that the fetch's source admits. Where several rows are expected they are
 * read back by rowid, so the order of writing is checked too.
 */
#include "charttables/attribute_transfer.h"

#include "charttables/table_writers.h"
#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class AttributeTransferTest : public DatabaseTest {
 protected:
  // A sample of one attribute reading.
  void Reading(const QDateTime& at, int subgroup, double count, bool history = false) {
    // The counter runs on across live and history rows, so each call makes a sample of its own,
    // while the serial within the sample stays 1.
    Execute(InsertInto(TableName(JobTable::kReading, history), {{"JobSerialNo", 1},
                                                                {"PartParaCode", "P"},
                                                                {"SampleNo", ++sample_no_},
                                                                {"ReadingSerialNo", 1},
                                                                {"Reading", count},
                                                                {"ReadingDate", at.date()},
                                                                {"ReadingTime", at.time()},
                                                                {"SubGroupSize", subgroup},
                                                                {"HomogenizationInd", "Y"}}));
  }

  int sample_no_ = 0;
};

const QDate kMarch5(2026, 3, 5);

TEST_F(AttributeTransferTest, APChartCopiesEveryReadingWithItsSubgroupSizeInOrder) {
  Reading({kMarch5, QTime(14, 30)}, 50, 1);
  Reading({kMarch5, QTime(14, 31)}, 50, 1);
  Reading({kMarch5, QTime(14, 32)}, 10, 0);
  Reading({kMarch5, QTime(14, 33)}, 90, 2);
  // The 7 turns up between the 1s in the detail rows: the serial is copied as stored, is not
  // renumbered and does not decide the order.
  Execute(Sql("update JobReading set ReadingSerialNo = 7 where SampleNo = 2"));

  ChartFetch fetch = FixtureFetch(1, "MINE");
  FillPChartDetail(fetch);

  EXPECT_THAT(RowsOf(Sql("select * from PHeader")),
              ElementsAre("1|ANNA|PART1|WO1|M1|Turning|Diameter P|TURN|P|MINE"));
  EXPECT_THAT(
      RowsOf(Sql("select * from PDetail order by rowid")),
      ElementsAre("1|1|50|1|2026-03-05 14:30:00|MINE", "7|1|50|1|2026-03-05 14:31:00|MINE",
                  "1|1|10|0|2026-03-05 14:32:00|MINE", "1|1|90|2|2026-03-05 14:33:00|MINE"));
}

TEST_F(AttributeTransferTest, EachChartHasItsOwnTablesAndPlaceOfTheSubgroupSize) {
  // The size 40 appears in the detail rows of P and U. The C and NP details have no such column;
  // their headers carry a size instead, and it is 3, not the reading's 40.
  Reading({kMarch5, QTime(0, 0)}, 40, 3);
  struct Case {
    TableWriter transfer;
    SqlName header;
    SqlName detail;
    const char* header_row;
    const char* detail_row;
  };
  const Case cases[] = {
      {FillPChartDetail, "PHeader", "PDetail", "2|ANNA|PART1|WO1|M1|Turning|Diameter P|TURN|P|MINE",
       "1|2|40|3|2026-03-05 00:00:00|MINE"},
      {FillUChartDetail, "UHeader", "UDetail", "2|ANNA|PART1|WO1|M1|Turning|Diameter P|TURN|P|MINE",
       "1|2|40|3|2026-03-05 00:00:00|MINE"},
      {FillCChartDetail, "CHeader", "CDetail",
       "2|3|ANNA|PART1|WO1|M1|Turning|Diameter P|TURN|P|MINE", "1|2|3|2026-03-05 00:00:00|MINE"},
      {FillNPChartDetail, "NPHeader", "NPDetail",
       "2|3|ANNA|PART1|WO1|M1|Turning|Diameter P|TURN|P|MINE", "1|2|3|2026-03-05 00:00:00|MINE"},
  };
  for (const Case& c : cases) {
    ChartFetch fetch = FixtureFetch(2, "MINE");
    c.transfer(fetch);
    EXPECT_THAT(RowsOf(Sql("select * from {}", c.header)), ElementsAre(c.header_row));
    EXPECT_THAT(RowsOf(Sql("select * from {}", c.detail)), ElementsAre(c.detail_row));
  }
}

TEST_F(AttributeTransferTest, TheSourceChoosesTheTableAndTheWindowTheReadings) {
  // Midnight is 12 AM and noon 12 PM: both belong to a window from midnight to noon.
  Reading({kMarch5, QTime(0, 0)}, 10, 1);
  Reading({kMarch5, QTime(11, 59)}, 10, 2);
  Reading({kMarch5, QTime(12, 0)}, 10, 3);
  Reading({kMarch5, QTime(12, 1)}, 10, 4);
  Reading({kMarch5.addDays(1), QTime(0, 0)}, 10, 5);
  Reading({kMarch5, QTime(12, 0)}, 10, 6, true);
  Reading({kMarch5.addDays(1), QTime(12, 0)}, 10, 7, true);
  const TimeWindow morning{kMarch5, kMarch5, QTime(0, 0), QTime(12, 0)};
  // This is one unbroken span from noon to the next midnight, not hours applied to each day, so
  // 12:01 and the following 00:00 lie inside. Both ends belong to a window.
  const TimeWindow noon_to_midnight{kMarch5, kMarch5.addDays(1), QTime(12, 0), QTime(0, 0)};
  struct Case {
    ChartSource source;
    std::vector<const char*> counts;
  };
  // ON and HISTR settle the table whatever the second argument says, and they ignore the window.
  // With SEARCH that argument picks live or history and the window applies. An empty tag reads
  // nothing.
  const Case cases[] = {
      {SourceOf(u"ON", true, morning), {"1", "2", "3", "4", "5"}},
      {SourceOf(u"HISTR", false, morning), {"6", "7"}},
      {SourceOf(u"SEARCH", false, morning), {"1", "2", "3"}},
      {SourceOf(u"SEARCH", false, noon_to_midnight), {"3", "4", "5"}},
      {SourceOf(u"SEARCH", true, noon_to_midnight), {"6"}},
      {SourceOf(u"", false, TimeWindow()), {}},
  };
  for (const Case& c : cases) {
    // The cases write to the same table, so the rows of the case before have to go first.
    Execute(Sql("delete from NPDetail"));
    ChartFetch fetch = FixtureFetch();
    fetch.source = c.source;
    FillNPChartDetail(fetch);
    EXPECT_THAT(RowsOf(Sql("select Reading from NPDetail order by rowid")),
                testing::ElementsAreArray(c.counts));
  }
}

TEST_F(AttributeTransferTest, AFailingStatementLeavesNoHalfOfTheChart) {
  Reading({kMarch5, QTime(9, 0)}, 10, 1);
  // The fetch is made inside the lambda, so a run does not inherit one that an earlier run has
  // used. The query counts both tables, so a header left without its details would show as well.
  ExpectEachFaultToLeaveNoRows(
      dialogs,
      [] {
        ChartFetch fetch = FixtureFetch();
        FillUChartDetail(fetch);
      },
      Sql("select (select count(*) from UHeader), (select count(*) from UDetail)"));
  EXPECT_THAT(dialogs.Errors(), testing::Contains("-2147467259  disk full"));
}

}  // namespace
}  // namespace spc
