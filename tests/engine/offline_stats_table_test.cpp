/*
 * Pins down where OfflineDeleteUpdateArray writes a record: into the element before the last,
 * whichever element matched. The search leaves out the last element; a match, or the listed
 * argument, makes a pass write. The flag Y lets the table grow between passes, so the target moves
 * along with its end.
 */
#include "engine/offline_stats_table.h"

#include <gmock/gmock.h>

#include "platform/error.h"

namespace spc {
namespace {

OfflineStatsRecord Named(const QString& code) { return {.PartParaCode = code}; }

std::vector<QString> Codes(const std::vector<OfflineStatsRecord>& table) {
  std::vector<QString> codes;
  for (const OfflineStatsRecord& record : table) codes.push_back(record.PartParaCode);
  return codes;
}

// Whichever element names the parameter, the one before the last takes its figures.
TEST(OfflineStatsTable, TheElementBeforeTheLastTakesTheFigures) {
  struct Case {
    const char* code;
    const char* flag;
    bool listed;
    std::vector<QString> after;
  };
  const std::vector<OfflineStatsRecord> table = {Named("A"), Named("B"), Named("C")};
  // With Y and the code A, the first pass writes A at index 1; the second finds that copy, grows
  // the table to four and writes index 2.
  for (const Case& c : {
           Case{"A", "N", false, {"A", "A", "C"}},
           Case{"B", "N", false, {"A", "B", "C"}},
           Case{"C", "N", false, {"A", "B", "C"}},  // The last element is not searched.
           Case{"D", "N", false, {"A", "B", "C"}},
           Case{"D", "N", true, {"A", "D", "C"}},
           Case{"A", "Y", false, {"A", "A", "A", ""}},
           Case{"D", "Y", false, {"A", "B", "C"}},
       }) {
    std::vector<OfflineStatsRecord> copy = table;
    OfflineStatsRecord record = Named(c.code);
    record.XDoubleBar = 10.5;
    OfflineDeleteUpdateArray(copy, record, c.flag, c.listed);
    EXPECT_EQ(Codes(copy), c.after) << c.code << c.flag;
  }
}

TEST(OfflineStatsTable, TheFlagYGrowsTheTableOnEveryPassButTheFirst) {
  std::vector<OfflineStatsRecord> table(4);
  // Four elements give three passes. The first writes index 2; the second grows the table to 5 and
  // writes index 3; the third grows it to 6 and writes index 4.
  OfflineDeleteUpdateArray(table, Named("P"), "Y", true);
  EXPECT_EQ(Codes(table), (std::vector<QString>{"", "", "P", "P", "P", ""}));
}

TEST(OfflineStatsTable, ATableWithNoElementBeforeTheLastCannotTakeThem) {
  std::vector<OfflineStatsRecord> never_sized;
  EXPECT_THROW(OfflineDeleteUpdateArray(never_sized, Named("P"), "N", true), Error);
  std::vector<OfflineStatsRecord> one = {Named("Q")};
  EXPECT_THROW(OfflineDeleteUpdateArray(one, Named("P"), "N", true), Error);
  OfflineDeleteUpdateArray(one, Named("P"), "Y", true);  // No pass at all.
  // The lone element is also the last one, so it is not searched and nothing is written.
  OfflineDeleteUpdateArray(one, Named("P"), "N", false);
  EXPECT_EQ(Codes(one), std::vector<QString>{"Q"});
}

}  // namespace
}  // namespace spc
