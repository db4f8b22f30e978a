/*
 * Looks up the control chart constants of a sample size in the test database, both as an optional
 * result and as an update of constants the caller already holds.
 */
#include "limits/chart_constants_query.h"

#include "support/sandbox.h"

namespace spc {
namespace {

using ChartConstantsQueryTest = DatabaseTest;

TEST_F(ChartConstantsQueryTest, ConstantsOfASampleSize) {
  const auto five = ReadChartConstants(5);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->a2, 0.577);
  EXPECT_EQ(five->d2, 2.326);
  EXPECT_EQ(five->d4, 2.114);
  EXPECT_FALSE(ReadChartConstants(99));
  // A null column reads as 0, and the row still gives a result.
  Execute(Sql("update StatsConstants set E2 = null where SampleSize = 5"));
  EXPECT_EQ(ReadChartConstants(5)->e2, 0);
}

TEST_F(ChartConstantsQueryTest, PopulateKeepsTheConstantsWithoutARow) {
  ChartConstants constants;
  PopulateConstants(3, constants);
  EXPECT_EQ(constants.d2, 1.693);
  // Size 1 runs no statement and size 99 finds no row; d2 keeps the 1.693 of size 3.
  statements.clear();
  PopulateConstants(1, constants);
  EXPECT_TRUE(statements.empty());
  PopulateConstants(99, constants);
  EXPECT_EQ(constants.d2, 1.693);
}

}  // namespace
}  // namespace spc
