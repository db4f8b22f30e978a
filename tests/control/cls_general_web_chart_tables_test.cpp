#include "controlchart/cls_general_web.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using ChartTablesFrontTest = DatabaseTest;

TEST_F(ChartTablesFrontTest, ARootCauseWithoutADescriptionHasTheEmptyOne) {
  Execute(Sql("insert into RootCause values ('B', 'Blunt tool'), ('N', NULL)"));
  EXPECT_EQ(clsGeneralWeb::GetRootCause("B"), "Blunt tool");
  EXPECT_EQ(clsGeneralWeb::GetRootCause("N"), "");
  EXPECT_EQ(clsGeneralWeb::GetRootCause("it's"), "");
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST(ChartTablesFrontTextTest, ConvertStringNamesTheColumnInEachPartOfTheDate) {
  EXPECT_EQ(clsGeneralWeb::ConvertString("ReadingDate"),
            "rtrim(char(day(ReadingDate)))|| '-' || rtrim(char(month(ReadingDate)))|| '-'|| "
            "rtrim(char(year(ReadingDate))) ");
}

}  // namespace
}  // namespace spc
