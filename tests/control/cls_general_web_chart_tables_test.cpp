/*
 * Checks the static lookups on the chart tables and the text of a date expression; the unit lookup
 * also sets the global angle flag and mode.
 */
#include "controlchart/cls_general_web.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using ChartTablesFrontTest = DatabaseTest;

TEST_F(ChartTablesFrontTest, ARootCauseWithoutADescriptionHasTheEmptyOne) {
  Execute(Sql("insert into RootCause values ('B', 'Blunt tool'), ('N', NULL)"));
  EXPECT_EQ(clsGeneralWeb::GetRootCause("B"), "Blunt tool");
  EXPECT_EQ(clsGeneralWeb::GetRootCause("N"), "");
  // An apostrophe would end a quoted SQL literal, yet this code simply matches no row and raises
  // no error box.
  EXPECT_EQ(clsGeneralWeb::GetRootCause("it's"), "");
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(ChartTablesFrontTest, AnAngleInTheXBarRTablesShowsTheChartsInDegrees) {
  EXPECT_EQ(clsGeneralWeb::GetXBarRUomCode(), "");
  Execute(Sql("insert into UnitOfMeasurement values ('ANG', 'Degree'), ('MM', 'Millimetre')"));
  // The row belongs to another station and still decides the unit, so the lookup is not tied to
  // the current station.
  Execute(
      Sql("insert into XBarRHeader (ChartSerialNumber, StationNo, UOMDescription)"
          " values (1, 'OTHER', 'Millimetre')"));
  EXPECT_EQ(clsGeneralWeb::GetXBarRUomCode(), "MM");
  EXPECT_FALSE(Globals().AngleUnitFlag);

  Execute(Sql("update XBarRHeader set UOMDescription = 'Degree'"));
  // Degree leads to the code ANG, and this call is what switches the angle flag on.
  EXPECT_EQ(clsGeneralWeb::GetXBarRUomCode(), "ANG");
  EXPECT_TRUE(Globals().AngleUnitFlag);
  EXPECT_EQ(Globals().AngleUnitMode, 1);
}

TEST(ChartTablesFrontTextTest, ConvertStringNamesTheColumnInEachPartOfTheDate) {
  EXPECT_EQ(clsGeneralWeb::ConvertString("ReadingDate"),
            "rtrim(char(day(ReadingDate)))|| '-' || rtrim(char(month(ReadingDate)))|| '-'|| "
            "rtrim(char(year(ReadingDate))) ");
}

}  // namespace
}  // namespace spc
