#include "charttables/chart_header.h"

#include "support/sandbox.h"

namespace spc {
namespace {

using ChartHeaderTest = DatabaseTest;

const ChartIdentity kIdentity{.UserCode = "ANNA",
                              .PartNo = "PART1",
                              .WorkOrderNo = "WO1",
                              .MachineNo = "M1",
                              .ProcessCode = "TURN",
                              .PartParaCode = "P",
                              .processdescription = "Turning",
                              .PartParaDescription = std::nullopt,
                              .UOMDescription = "Millimetre"};

TEST_F(ChartHeaderTest, WritesTheIdentityOnlyWhereTheTableHasItsColumns) {
  const ChartTarget chart{3, "BAY 'A'"};
  WriteChartHeader({"XHeader"}, chart, kIdentity, {{"xbaR", 10.5}});
  WriteChartHeader({.name = "PHeader", .has_unit = false}, chart, kIdentity, {});
  WriteChartHeader({.name = "HistHeader", .has_user = false}, chart, kIdentity, {{"Cp", 1.25}});

  EXPECT_THAT(
      RowsOf(Sql("select ChartSerialNumber, StationNo, UserCode, PartNo, WorkOrderNo,"
                 " MachineNo, ProcessCode, PartParaCode, processdescription,"
                 " PartParaDescription, UOMDescription, xbaR from XHeader")),
      testing::ElementsAre("3|BAY 'A'|ANNA|PART1|WO1|M1|TURN|P|Turning|NULL|Millimetre|10.5"));
  EXPECT_THAT(RowsOf(Sql("select UserCode, PartParaDescription from PHeader")),
              testing::ElementsAre("ANNA|NULL"));
  EXPECT_THAT(RowsOf(Sql("select UOMDescription, Cp, StationNo from HistHeader")),
              testing::ElementsAre("Millimetre|1.25|BAY 'A'"));
}

TEST_F(ChartHeaderTest, AStationSeesAndDeletesOnlyItsOwnRows) {
  WriteChartHeader({.name = "PHeader", .has_unit = false}, {1, "OTHER"}, kIdentity, {});
  WriteChartHeader({.name = "PHeader", .has_unit = false}, {2, "MINE"}, kIdentity, {});

  EXPECT_FALSE(ChartSerialExists("PHeader", {1, "MINE"}));
  EXPECT_TRUE(ChartSerialExists("PHeader", {2, "MINE"}));

  DeleteChartRows("PHeader", {1, "MINE"});
  DeleteChartRows("PHeader", {2, "MINE"});
  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, StationNo from PHeader")),
              testing::ElementsAre("1|OTHER"));
}

}  // namespace
}  // namespace spc
