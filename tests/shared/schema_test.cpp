#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using SchemaTest = DatabaseTest;

TEST_F(SchemaTest, EveryTwinHasTheLayoutOfItsLiveTable) {
  const auto layout = [](JobTable table, bool history) {
    const QString name = QString::fromStdString(TableName(table, history).text());
    return RowsOf(Sql("select name, type, pk from pragma_table_info({})", name));
  };
  for (int i = 0; i <= static_cast<int>(JobTable::kCorrectiveAction); ++i) {
    const auto table = static_cast<JobTable>(i);
    EXPECT_FALSE(layout(table, false).empty());
    EXPECT_EQ(layout(table, false), layout(table, true));
  }
}

TEST_F(SchemaTest, StatisticalTablesHoldThePublishedValues) {
  EXPECT_THAT(RowsOf(Sql("select A2, D2, D4 from StatsConstants where SampleSize in (1, 5)")),
              ElementsAre("1.88|1.128|3.267", "0.577|2.326|2.114"));
  EXPECT_THAT(RowsOf(Sql("select round(StdNormalProb, 4) from ZValue"
                         " where Z in (-1.9, 0, 1.9) and X = 0.06 order by StdNormalProb")),
              ElementsAre("0.025", "0.4761", "0.5239", "0.975"));
  EXPECT_THAT(RowsOf(Sql("select ChiSquareVal from ChiSquare where DegreeOfFreedom = 3"
                         " and ConfidenceLevel in (0.05, 0.01) order by ChiSquareVal")),
              ElementsAre("7.815", "11.345"));
}

TEST_F(SchemaTest, AnArchivedJobLiesInTheTwinsAndItsCodeIgnoresCase) {
  JobFixture({7, "Ab", true}).Readings({9, 10, 11, 12});
  const ParameterKey key{7, "aB", true};
  EXPECT_THAT(RowsOf(Sql("select XBar, SampleRange, StdDeviation, SampleDate, SampleTime from {}"
                         " where {} and {}",
                         key.Table(JobTable::kSample), key.Condition(), NotHomogenised())),
              ElementsAre("10|2|1|2026-03-02|08:00:00 AM"));
  EXPECT_EQ(QueryInt(Sql("select count(*) from JobReading")), 0);
}

}  // namespace
}  // namespace spc
