/*
 * Pins when a user name joins the computer name in a station's name, and that a flush empties one
 * station's rows and leaves another's.
 */
#include "charttables/station_tables.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace spc {
namespace {

TEST(StationTablesTest, NamesANetworkStationPerUserWhereAsked) {
  GlobalSettings settings;
  settings.ComputerName = "PC7";
  EXPECT_EQ(StationName(settings, true, "ann"), "PC7");
  settings.DovitNetwork = true;
  EXPECT_EQ(StationName(settings, false, "ann"), "PC7");
  EXPECT_EQ(StationName(settings, true, "ann"), "PC7|ann");
}

class FlushTest : public DatabaseTest {};

TEST_F(FlushTest, EmptiesEveryTableOfTheStationOnly) {
  for (const SqlName table : kStationTables) {
    // Both stations use serial 1, so only StationNo tells their rows apart; the apostrophe would
    // end the SQL string early if it went in unquoted.
    for (const char* station : {"O'Brien", "OTHER"}) {
      Execute(Sql("insert into {} (StationNo, ChartSerialNumber) values ({}, 1)", table, station));
    }
  }
  FlushTemporaryTables("O'Brien");
  for (const SqlName table : kStationTables) {
    EXPECT_EQ(RowsOf(Sql("select StationNo from {}", table)), QStringList{"OTHER"}) << table.text();
  }
}

}  // namespace
}  // namespace spc
