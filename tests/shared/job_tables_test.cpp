/*
 * Checks how SQL is pointed at the live job tables or at their history twins, and which samples
 * count as homogenised. ConvertToHistoryTables rewrites a finished statement, while ParameterKey
 * supplies the table name and the condition for building one. The homogenisation cases run the
 * conditions on stored rows, where NULL, blanks and letter case matter.
 */
#include "shared/job_tables.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

TEST(HistoryRewriteTest, NamesTheTwinsAndLeavesQuotedTextAlone) {
  struct Case {
    Sql live;
    const char* history;
  };
  // Everything outside quotes comes back in upper case, while 'ab1' keeps its case. Some table
  // names contain others: OutOfSpecJobReading includes JobReading, yet it must get one prefix for
  // the whole name and none inside it.
  const Case cases[] = {
      {Sql("select * from JobReading where PartParaCode='ab1'"),
       "SELECT * FROM HISTORYJOBREADING WHERE PARTPARACODE='ab1'"},
      {Sql("select Reading from OutOfSpecJobReading r, JobReading j"),
       "SELECT READING FROM HISTOUTOFSPECJOBREADING R, HISTORYJOBREADING J"},
      {Sql("select * from JobSample s, JobParameter p, WoQapParameter w, JobParameterDetails d"),
       "SELECT * FROM HISTORYJOBSAMPLE S, HISTORYJOBPARAMETER P, HISTORYWOQAPPARAMETER W,"
       " HISTORYJOBPARAMETERDETAILS D"},
      // Only the first CorrectiveAction changes, here the column rather than the table.
      {Sql("select CorrectiveAction from CorrectiveAction where RootCause = {}", "it's JobSample"),
       "SELECT HISTCORRECTIVEACTION FROM CORRECTIVEACTION WHERE ROOTCAUSE = 'it''s JobSample'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertToHistoryTables(c.live).text(), c.history);
}

TEST(ParameterKeyTest, ConditionsAndTablesFollowTheKey) {
  // The third member selects the history tables, and Live() gives the same key without it. The
  // condition is the same for both, so only the table name tells live from archived.
  const ParameterKey key{12, "o'd", true};
  EXPECT_EQ(key.Condition().text(), "JobSerialNo = 12 and PartParaCode = 'o''d'");
  EXPECT_EQ(key.Condition("s").text(), "s.JobSerialNo = 12 and s.PartParaCode = 'o''d'");
  EXPECT_EQ(key.Table(JobTable::kCorrectiveAction).text(), "HistCorrectiveAction");
  EXPECT_EQ(key.Live().Table(JobTable::kPlan).text(), "WoQapParameter");
  // The test for NULL comes first because the negated comparison is unknown for a NULL mark, and
  // the sample would then be dropped.
  EXPECT_EQ(NotHomogenised("r").text(),
            "(r.HomogenizationInd is null or not (r.HomogenizationInd <> 'N' and "
            "upper(trim(r.HomogenizationInd)) = 'Y'))");
}

using HomogenisationTest = DatabaseTest;

TEST_F(HomogenisationTest, ASampleCountsUnlessItIsMarkedY) {
  JobFixture fixture;
  // Nine readings make three samples. Sample 2 is marked, sample 3 gets NULL and sample 1 stays as
  // the fixture wrote it.
  fixture.Readings({9, 10, 11, 12, 13, 14, 15, 16, 17}).Homogenise(2);
  Execute(Sql("update JobSample set HomogenizationInd = null where SampleNo = 3"));
  EXPECT_THAT(
      RowsOf(Sql("select SampleNo from JobSample where {} order by SampleNo", NotHomogenised())),
      testing::ElementsAre("1", "3"));
}

TEST_F(HomogenisationTest, OnlyAMarkThatSaysYesLeavesASampleOut) {
  const struct {
    const char* mark;
    bool counts;
  } cases[] = {{"N", true},  {"n", true},  {" N ", true}, {"", true},     {"  ", true},
               {"No", true}, {"Y", false}, {"y", false},  {" y ", false}, {"Y  ", false}};
  JobFixture fixture;
  QStringList counted;
  QStringList left_out;
  int sample_no = 0;
  for (const auto& c : cases) {
    fixture.Sample({10, 11, 12});
    // The counter follows the fixture's numbering from 1, so the sample must be added before its
    // mark is set, and the increment here also serves the list below.
    Execute(Sql("update JobSample set HomogenizationInd = {} where SampleNo = {}", c.mark,
                ++sample_no));
    (c.counts ? counted : left_out).append(QString::number(sample_no));
  }
  const auto samples = [](const Sql& condition) {
    return RowsOf(Sql("select SampleNo from JobSample where {} order by SampleNo", condition));
  };
  // The two conditions split the ten samples between them: six count, four are left out, and none
  // appears in both or in neither.
  EXPECT_EQ(samples(NotHomogenised()), counted);
  EXPECT_EQ(samples(Homogenised()), left_out);
}

}  // namespace
}  // namespace spc
