/*
 * Fills the Pareto chart from corrective actions stored per root cause, then reads back the bars,
 * the header and the chart index. Actions stores a number of equal actions for a live or archived
 * parameter, Fill runs the transfer for one serial and station and returns whether it found data,
 * and kBars lists the result in rank order. The tests cover ranking, ties, stations, an empty
 * result and a failing statement.
 */
#include "charttables/pareto_transfer.h"

#include "support/sandbox.h"
#include "transfer_faults.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class ParetoTransferTest : public DatabaseTest {
 protected:
  // The sample number runs on across calls, so no two actions of a test share one. The key decides
  // whether the rows go to the live or the archived table.
  void Actions(const ParameterKey& key, const QString& root_cause, int count) {
    for (int i = 0; i < count; ++i) {
      Execute(InsertInto(key.Table(JobTable::kCorrectiveAction), {{"JobSerialNo", key.job},
                                                                  {"PartParaCode", key.code},
                                                                  {"SampleNo", ++sample_no_},
                                                                  {"Trend", 2},
                                                                  {"RootCause", root_cause}}));
    }
  }

  bool Fill(int serial, const QString& station, bool history = false) {
    ChartFetch fetch = FixtureFetch(serial, station);
    fetch.source.history = history;
    fetch.period = {QDate(2026, 3, 1), QDate(2026, 3, 9)};
    FillParetoDetail(fetch);
    // The transfer reports through the fetch itself, so the flag is read after the call.
    return fetch.ChartDataFound;
  }

  int sample_no_ = 0;
};

// The cumulative percentage grows from bar to bar, so sorting by it gives the rank within a
// station.
const Sql kBars(
    "select StationNo, RootCauseCode, RootCause, NoofNonconformities, TotalPercent,"
    " CumulativePercent from ParetoDetail order by StationNo, CumulativePercent");

TEST_F(ParetoTransferTest, RanksTheCausesAndKeepsOneSetOfBarsPerStation) {
  Execute(Sql("insert into RootCause values ('B', 'Blunt tool'), ('A', 'Wrong setting')"));
  Actions({1, "P"}, "A", 3);
  Actions({1, "P"}, "B", 5);
  Actions({1, "P"}, "C", 2);
  // Actions without a cause stay out of the total: 5 of 10 makes 50 per cent, where 5 of 14 would
  // make 35.71.
  Actions({1, "P"}, "", 4);
  Actions({1, "Q"}, "A", 1);
  Actions({1, "P", true}, "D", 1);

  ASSERT_TRUE(Fill(1, "OTHER"));
  ASSERT_TRUE(Fill(1, "MINE"));
  // Filling the same station again must replace its bars, not double them, and leave OTHER's
  // alone.
  ASSERT_TRUE(Fill(1, "MINE"));

  // C has no entry in RootCause, so its bar stays with an empty description.
  EXPECT_THAT(RowsOf(kBars),
              ElementsAre("MINE|B|Blunt tool|5|50|50", "MINE|A|Wrong setting|3|30|80",
                          "MINE|C||2|20|100", "OTHER|B|Blunt tool|5|50|50",
                          "OTHER|A|Wrong setting|3|30|80", "OTHER|C||2|20|100"));
  EXPECT_THAT(RowsOf(Sql("select StationNo, UserCode, FromDate, ToDate from ParetoHeader"
                         " order by StationNo")),
              ElementsAre("MINE|ANNA|2026-03-01|2026-03-09", "OTHER|ANNA|2026-03-01|2026-03-09"));
}

TEST_F(ParetoTransferTest, EqualCountsGoByCodeAndArchivedJobsCountTheirOwnActions) {
  Actions({1, "P", true}, "Y", 1);
  Actions({1, "P", true}, "X", 1);
  Actions({1, "P", true}, "Z", 1);
  Actions({1, "P"}, "W", 1);

  ASSERT_TRUE(Fill(1, "MINE", true));
  // Each share is rounded to 33.33 before it is added up, so the last bar ends at 99.99 and not
  // 100. The live action W does not count.
  EXPECT_THAT(RowsOf(kBars), ElementsAre("MINE|X||1|33.33|33.33", "MINE|Y||1|33.33|66.66",
                                         "MINE|Z||1|33.33|99.99"));
}

TEST_F(ParetoTransferTest, WithoutRootCausesTheHeaderStaysAndTheIndexEntryGoes) {
  Actions({1, "P"}, "", 2);
  Execute(
      Sql("insert into ChartIndex (ChartType, ChartSerialNumber, PartParaDescription, StationNo)"
          " values ('PARET', 4, 'P', 'MINE'), ('PARET', 4, 'P', 'OTHER'),"
          " ('PARET', 4, 'Q', 'MINE'), ('XBarR', 4, 'P', 'MINE')"));

  EXPECT_FALSE(Fill(4, "MINE"));
  // The entry goes only where type, parameter and station all match; the other three differ in one
  // of them and stay.
  EXPECT_THAT(RowsOf(Sql("select ChartType, PartParaDescription, StationNo from ChartIndex"
                         " order by StationNo, ChartType, PartParaDescription")),
              ElementsAre("PARET|Q|MINE", "XBarR|P|MINE", "PARET|P|OTHER"));
  // The header is written although Fill returned false.
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, StationNo from ParetoHeader")),
              ElementsAre("4|MINE"));
  EXPECT_TRUE(RowsOf(kBars).isEmpty());
}

TEST_F(ParetoTransferTest, AFailingStatementLeavesNoHalfOfTheChart) {
  Actions({1, "P"}, "A", 2);
  Actions({1, "P"}, "B", 1);
  ExpectEachFaultToLeaveNoRows(
      dialogs, [&] { Fill(1, "MINE"); },
      Sql("select (select count(*) from ParetoHeader), (select count(*) from ParetoDetail)"));
  EXPECT_THAT(dialogs.Errors(), testing::Contains("-2147467259  disk full"));
}

}  // namespace
}  // namespace spc
