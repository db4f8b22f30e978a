/*
 * Runs the chart header writer, lookup and delete against a test database and reads the tables
 * back with plain queries. FetchOf builds the input for both tests and varies only the serial and
 * the station. The first test checks which columns the writer fills for three differently
 * described tables; the second checks that a row belongs to its serial and station together, not
 * to the serial alone.
 */
#include "charttables/chart_header.h"

#include "support/sandbox.h"

namespace spc {
namespace {

using ChartHeaderTest = DatabaseTest;

// Sets no part parameter description, which is why the XHeader row reads back with an empty field
// between Turning and Millimetre.
ChartFetch FetchOf(int serial, const QString& station) {
  ChartFetch fetch{.serial = serial, .station = station, .user = "ANNA"};
  fetch.job = {.WorkOrderNo = "WO1", .PartNo = "PART1", .MachineNo = "M1"};
  fetch.parameter.PartParaCode = "P";
  fetch.parameter.ProcessCode = "TURN";
  fetch.parameter.ProcessDescription = "Turning";
  fetch.parameter.UOMDescription = "Millimetre";
  return fetch;
}

TEST_F(ChartHeaderTest, WritesTheNamingTextsOnlyWhereTheTableHasTheirColumns) {
  // The apostrophes would end a quoted SQL text early if the station were pasted in as it is, so
  // reading it back whole shows that it travels as data.
  const ChartFetch fetch = FetchOf(3, "BAY 'A'");
  WriteChartHeader({.name = "XHeader"}, fetch, {{"xbaR", 10.5}});
  WriteChartHeader({.name = "PHeader", .has_unit = false}, fetch, {});
  WriteChartHeader({.name = "HistHeader", .has_user = false}, fetch, {{"Cp", 1.25}});

  EXPECT_THAT(
      RowsOf(Sql("select ChartSerialNumber, StationNo, UserCode, PartNo, WorkOrderNo, MachineNo,"
                 " ProcessCode, PartParaCode, processdescription, PartParaDescription,"
                 " UOMDescription, xbaR from XHeader")),
      testing::ElementsAre("3|BAY 'A'|ANNA|PART1|WO1|M1|TURN|P|Turning||Millimetre|10.5"));
  EXPECT_THAT(RowsOf(Sql("select UserCode, PartNo from PHeader")),
              testing::ElementsAre("ANNA|PART1"));
  EXPECT_THAT(RowsOf(Sql("select UOMDescription, Cp, StationNo from HistHeader")),
              testing::ElementsAre("Millimetre|1.25|BAY 'A'"));
}

TEST_F(ChartHeaderTest, AStationSeesAndDeletesOnlyItsOwnRows) {
  WriteChartHeader({.name = "PHeader", .has_unit = false}, FetchOf(1, "OTHER"), {});
  WriteChartHeader({.name = "PHeader", .has_unit = false}, FetchOf(2, "MINE"), {});

  // Serial 1 is stored, but for OTHER; a lookup by serial alone would answer true here.
  EXPECT_FALSE(ChartSerialExists("PHeader", {1, "MINE"}));
  EXPECT_TRUE(ChartSerialExists("PHeader", {2, "MINE"}));

  // Matches no row and must pass quietly. A delete by serial alone would take OTHER's row and
  // leave the table empty.
  DeleteChartRows("PHeader", {1, "MINE"});
  DeleteChartRows("PHeader", {2, "MINE"});
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, StationNo from PHeader")),
              testing::ElementsAre("1|OTHER"));
}

}  // namespace
}  // namespace spc
