/*
 * Checks that sample sizes without a StatsConstants row leave the caller's constants as they were,
 * while a NULL column in an existing row reads as 0.
 */
#include "limits/populate_constants.h"

#include "support/sandbox.h"

namespace spc {
namespace {

using PopulateConstantsTest = DatabaseTest;

TEST_F(PopulateConstantsTest, PopulateKeepsTheConstantsWithoutARow) {
  ChartConstants constants;
  PopulateConstants(3, constants);
  EXPECT_EQ(constants.d2, 1.693);
  // Emptied first, so that an empty log afterwards shows that size 1 ran no SQL.
  statements.clear();
  PopulateConstants(1, constants);
  EXPECT_TRUE(statements.empty());
  PopulateConstants(99, constants);
  EXPECT_EQ(constants.d2, 1.693);
  Execute(Sql("update StatsConstants set E2 = null where SampleSize = 5"));
  PopulateConstants(5, constants);
  EXPECT_EQ(constants.e2, 0);
  EXPECT_EQ(constants.d2, 2.326);
}

}  // namespace
}  // namespace spc
