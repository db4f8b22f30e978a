/*
 * Computes control limits from small hand-worked samples and checks both the returned figures and
 * what reaches the database. A limits request names the block size, precision, chart constants, an
 * optional sample limit and whether to store the result. The later tests go below the limits, to
 * the queries that choose which samples form a window or a block, where homogenised samples must
 * not count.
 */
#include "limits/window_limits.h"

#include <tuple>

#include "limits/sample_queries.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WindowLimitsTest = DatabaseTest;

// The zero d3 and b3 put the lower limits of ranges and deviations at 0.
constexpr ChartConstants kSizeThree{
    .a2 = 1.023, .d3 = 0, .d4 = 2.574, .a3 = 1.954, .b3 = 0, .b4 = 2.568};

// Means 10.0 and 10.2, ranges 0.2 and 0.4, deviations 0.1 and 0.2.
JobFixture TwoSamples(const ParameterKey& key) {
  JobFixture job(key);
  job.Sample({9.9, 10.0, 10.1}).Sample({10.0, 10.2, 10.4});
  return job;
}

// Reads the limits from the live or the history table, as the key decides, so that a test can tell
// whether a calculation wrote them. Untouched fixture limits read as zeros.
Sql StoredLimits(const ParameterKey& key) {
  return Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from {} where {}",
             key.Table(JobTable::kParameter), key.Condition());
}

TEST_F(WindowLimitsTest, LimitsOverTheBlockAreStoredWithAnAuditRow) {
  Globals().WebdashboardFlag = true;
  Globals().LoggedInUser = "ANNA";
  const ParameterKey key{1, "P"};
  TwoSamples(key);
  const auto limits = CalControlLimitsXbarRS(
      key, {.n = 2, .precision = 3, .constants = kSizeThree, .update = true});
  ASSERT_TRUE(limits);
  // X-double-bar 10.1, R-bar 0.3, S-bar 0.15.
  EXPECT_EQ(limits->xbar_r, (LimitPair{10.407, 9.793}));
  // Pairs hold the upper limit first. Above, 10.1 plus and minus 1.023 * 0.3 gives 10.407 and
  // 9.793; here 2.574 * 0.3 = 0.772.
  EXPECT_EQ(limits->range, (LimitPair{0.772, 0}));
  EXPECT_EQ(limits->sigma, (LimitPair{0.385, 0}));
  // 1.954 * 0.15 = 0.293 on either side of 10.1. This pair is returned but is not among the stored
  // limits below, whose X-bar columns hold the pair from R-bar.
  EXPECT_EQ(limits->xbar_s, (LimitPair{10.393, 9.807}));
  EXPECT_THAT(RowsOf(StoredLimits(key)), ElementsAre("10.407|9.793|0.772|0|0.385|0"));
  EXPECT_THAT(RowsOf(Sql("select Tablename, Code1, InsUpdDelFlag, UserId, Code2, Code3 from "
                         "AuditLog")),
              ElementsAre("JobParameter|1|U|ANNA|P|NULL"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(WindowLimitsTest, AnArchivedJobGetsItsLimitsWithoutAWrite) {
  Globals().WebdashboardFlag = true;
  const ParameterKey key{1, "P", true};
  TwoSamples(key);
  const auto limits = CalControlLimitsXbarRS(
      key, {.n = 2, .precision = 3, .constants = kSizeThree, .update = true});
  ASSERT_TRUE(limits);
  EXPECT_EQ(limits->xbar_r, (LimitPair{10.407, 9.793}));
  EXPECT_THAT(RowsOf(StoredLimits(key)), ElementsAre("0|0|0|0|0|0"));
  EXPECT_EQ(QueryInt(Sql("select count(*) from AuditLog")), 0);
}

TEST_F(WindowLimitsTest, NothingIsComputedBeyondTheSampleLimitOrWithoutABlock) {
  const ParameterKey key{1, "P"};
  JobFixture job(key);
  for (int sample = 0; sample < 12; ++sample) job.Sample({9.9, 10.0, 10.1});
  const auto request = [](int n, int sample_limit) {
    return LimitsRequest{
        .n = n, .precision = 3, .constants = kSizeThree, .sample_limit = sample_limit};
  };
  // Twelve samples exceed a limit of 10. A limit of 12 still allows them, and 0 means no limit.
  EXPECT_FALSE(CalControlLimitsXbarRS(key, request(5, 10)));
  EXPECT_TRUE(CalControlLimitsXbarRS(key, request(5, 12)));
  EXPECT_TRUE(CalControlLimitsXbarRS(key, request(5, 0)));
  // Twelve samples cannot fill a block of 13, so there is no result even without a limit.
  EXPECT_FALSE(CalControlLimitsXbarRS(key, request(13, 0)));
  EXPECT_THAT(RowsOf(StoredLimits(key)), ElementsAre("0|0|0|0|0|0"));  // No update asked.
}

// The block's figures are those of its readings that count, never the rounded ones of its rows:
// the third reading of sample 2 is left out after its row was written, and the rows' means are
// off by 0.3. Under full inspection the centre is the mean of the five readings, 10.04, rather
// than of the two sample means, 10.05; R-bar 0.2 and S-bar (0.1 + 0.141421) / 2 either way.
TEST_F(WindowLimitsTest, TheLimitsTakeTheReadingsThatCountNotTheRows) {
  const ParameterKey key{1, "P"};
  for (const auto& [full_inspection, xbar_r, xbar_s] :
       {std::tuple{"N", LimitPair{10.255, 9.845}, LimitPair{10.286, 9.814}},
        std::tuple{"Y", LimitPair{10.245, 9.835}, LimitPair{10.276, 9.804}}}) {
    SCOPED_TRACE(full_inspection);
    // Both rounds use job 1, so the samples of the first must go before the second adds its own.
    Execute(Sql("delete from JobReading"));
    Execute(Sql("delete from JobSample"));
    TwoSamples(key).Parameter({{"CentPercentInspInd", full_inspection}});
    Execute(
        Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 2 and "
            "ReadingSerialNo = 3"));
    Execute(Sql("update JobSample set XBar = XBar + 0.3"));
    const auto limits =
        CalControlLimitsXbarRS(key, {.n = 2, .precision = 3, .constants = kSizeThree});
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->xbar_r, xbar_r);
    // Sample 2 keeps 10.0 and 10.2, so both ranges are 0.2 and 2.574 * 0.2 = 0.515. The centre
    // plays no part here, which is why both rounds expect the same range and sigma limits.
    EXPECT_EQ(limits->range, (LimitPair{0.515, 0}));
    EXPECT_EQ(limits->sigma, (LimitPair{0.31, 0}));
    EXPECT_EQ(limits->xbar_s, xbar_s);
  }
}

TEST_F(WindowLimitsTest, HomogenisedSamplesTakeNoPosition) {
  const ParameterKey key{1, "P"};
  JobFixture job(key);
  for (const double mean : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) job.Sample({mean, mean, mean});
  job.Homogenise(3);
  // Each start is the counted sample just before the window. Of samples 1, 2, 4, 5 and 6, the last
  // complete block of two is 4 and 5, giving (2, 5); the last two samples are 5 and 6, giving (4,
  // 6).
  EXPECT_EQ(LastSamplesStartEndLong(key, 2), (SampleWindow{2, 5}));
  EXPECT_EQ(LastSamplesStartEnd(key, 2), (SampleWindow{4, 6}));
  // The last complete block of 2 is the samples 4 and 5.
  EXPECT_DOUBLE_EQ(AveragesForLastSamples(key, 2)->x_double_bar, 4.5);
  // Six samples were taken, but only five count, so no block of six is complete.
  EXPECT_FALSE(AveragesForLastSamples(key, 6));
}

TEST_F(WindowLimitsTest, FirstSamplesLeaveHomogenisedSamplesOutAndCountUnmarkedOnes) {
  const ParameterKey key{1, "P"};
  JobFixture job(key);
  for (const double mean : {1.0, 2.0, 3.0, 4.0}) job.Sample({mean, mean, mean});
  job.Homogenise(2);
  Execute(Sql("update JobSample set HomogenizationInd = null where SampleNo = 3"));
  // The sum shows which samples were read: counting the homogenised one would give 1 + 2 = 3, and
  // skipping the one with a NULL mark would give 1 + 4 = 5.
  const SampleSums sums = ReadFirstSampleSums(key, 2);
  EXPECT_EQ(sums.count, 2);
  EXPECT_DOUBLE_EQ(sums.means, 4);  // Samples 1 and 3.
}

}  // namespace
}  // namespace spc
