#include "trends/limit_trends.h"

#include <gmock/gmock.h>

#include "shared/query.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

// Control limits 9.8 to 10.4 with ranges up to 0.8, inside the specification 9 to 11.
class LimitTrendsTest : public DatabaseTest {
 protected:
  LimitTrendsTest() {
    job.Parameter({{"LSLValue", 9},
                   {"USLValue", 11},
                   {"LCLXBar", 9.8},
                   {"UCLXBar", 10.4},
                   {"LCLR", 0},
                   {"UCLR", 0.8}});
  }

  JobFixture job;
};

TEST_F(LimitTrendsTest, MeansAndRangesBeyondTheLimitsAreRaisedAfresh) {
  job.Sample({10.0, 10.1, 10.2})   // 1: within every limit.
      .Sample({10.5, 10.6, 10.7})  // 2: mean beyond the control limit.
      .Sample({10.4, 10.4, 10.4})  // 3: mean on the control limit.
      .Sample({9.5, 10.0, 10.5})   // 4: range beyond its limit.
      .Sample({11.2, 11.3, 11.4})  // 5: mean beyond the specification.
      .Sample({10.6, 10.6, 10.6})  // 6: homogenised.
      .Homogenise(6);
  Execute(Sql("update JobSample set SetFault = 'Y' where SampleNo in (1, 5, 6)"));
  Execute(
      Sql("insert into CorrectiveAction (JobSerialNo, PartParaCode, SampleNo, Trend) "
          "values (1, 'P', 1, 2), (1, 'P', 1, 5)"));
  Execute(Sql("insert into JobDisposal (JobSerialNo, PartParaCode, SampleNo) values (1, 'P', 1)"));
  RaiseLimitTrends(job.key(), 6);
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Trend, Levels, Manned from CorrectiveAction "
                         "order by Trend, SampleNo")),
              ElementsAre("2|2|1|N", "4|3|1|N", "1|5|NULL|NULL"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample where SetFault = 'Y' order by 1")),
              ElementsAre("2", "4", "5"));
  EXPECT_EQ(QueryInt(Sql("select count(*) from JobDisposal")), 0);
}

// The fault mark of a sample whose mean another system left out, NULL or blank, goes with the
// others: only a mean that is there can lie beyond the specification and keep its mark.
TEST_F(LimitTrendsTest, AMeanThatIsNotThereKeepsNoFaultMark) {
  job.Sample({10.0, 10.1, 10.2}).Sample({10.0, 10.1, 10.2}).Sample({11.2, 11.3, 11.4});
  Execute(Sql("update JobSample set SetFault = 'Y'"));
  Execute(Sql("update JobSample set XBar = null where SampleNo = 1"));
  Execute(Sql("update JobSample set XBar = ' ' where SampleNo = 2"));
  RaiseLimitTrends(job.key(), 3);
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample where SetFault = 'Y'")), ElementsAre("3"));
}

// A control limit is NULL until the first recalculation: with the upper ones missing, neither the
// mean of sample 1 above 10.4 nor the range of sample 2 above 0.8 is judged; the mean of sample 3
// below the lower limit still is.
TEST_F(LimitTrendsTest, AMissingControlLimitJudgesNothingOnItsSide) {
  Execute(Sql("update JobParameter set UCLXBar = null, UCLR = ' '"));
  job.Sample({10.5, 10.6, 10.7}).Sample({9.5, 10.0, 10.5}).Sample({9.6, 9.7, 9.8});
  RaiseLimitTrends(job.key(), 3);
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Trend from CorrectiveAction")), ElementsAre("3|2"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample where SetFault = 'Y'")), ElementsAre("3"));
}

// Another system may leave a specification limit NULL: a mean beyond the control limit on that
// side is then within the specification, and no fault mark is kept for lying beyond it. The cases
// of the test above with the upper limit missing, and the same mirrored below 0 with the lower one
// missing, where the means are negative: sample 5 now raises the mean trend as sample 2 does, and
// sample 1 loses its mark.
class MissingLimitTrendsTest : public LimitTrendsTest,
                               public testing::WithParamInterface<double> {};

TEST_P(MissingLimitTrendsTest, AMissingLimitLeavesItsSideWithinTheSpecification) {
  const double sign = GetParam();
  job.Parameter({{"LSLValue", sign > 0 ? 9 : -11},
                 {"USLValue", sign > 0 ? 11 : -9},
                 {"LCLXBar", sign > 0 ? 9.8 : -10.4},
                 {"UCLXBar", sign > 0 ? 10.4 : -9.8}});
  if (sign > 0) {
    Execute(Sql("update JobParameter set USLValue = null"));
  } else {
    Execute(Sql("update JobParameter set LSLValue = null"));
  }
  for (std::vector<double> readings : {std::vector{10.0, 10.1, 10.2},
                                       {10.5, 10.6, 10.7},
                                       {10.4, 10.4, 10.4},
                                       {9.5, 10.0, 10.5},
                                       {11.2, 11.3, 11.4},
                                       {10.6, 10.6, 10.6}}) {
    for (double& reading : readings) reading *= sign;
    job.Sample(readings);
  }
  job.Homogenise(6);
  Execute(Sql("update JobSample set SetFault = 'Y' where SampleNo in (1, 5, 6)"));
  RaiseLimitTrends(job.key(), 6);
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Trend from CorrectiveAction order by Trend, SampleNo")),
              ElementsAre("2|2", "5|2", "4|3"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample where SetFault = 'Y' order by 1")),
              ElementsAre("2", "4", "5"));
}

INSTANTIATE_TEST_SUITE_P(Sides, MissingLimitTrendsTest, testing::Values(1.0, -1.0));

}  // namespace
}  // namespace spc
