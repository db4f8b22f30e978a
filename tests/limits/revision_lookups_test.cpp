/*
 * Puts control limit revisions and job settings into the sandbox database and checks what the
 * lookups read back. A revision is a range of samples with a month and year; whether its indices
 * are filled decides if it is closed. The tests rely on that state to tell which revision a lookup
 * picks and which samples may still change. Each test builds its job before it adds revisions for
 * the shared key.
 */
#include "limits/revision_lookups.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RevisionLookupsTest = DatabaseTest;

const ParameterKey kKey{1, "P"};

// A closed revision has its four indices set, an open one has them NULL. An empty to leaves
// ToSample NULL, which makes the range open-ended.
void AddRevision(int from, std::optional<int> to, int month, int year, bool closed) {
  const std::optional<double> index = closed ? std::optional(1.5) : std::nullopt;
  Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", kKey.job},
                                                    {"PartParaCode", kKey.code},
                                                    {"FromSample", from},
                                                    {"ToSample", to},
                                                    {"Month", month},
                                                    {"Year", year},
                                                    {"Cp", index},
                                                    {"Cpk", index},
                                                    {"Pp", index},
                                                    {"Ppk", index}}));
}

TEST_F(RevisionLookupsTest, WithoutRevisionsEverySampleMayChange) {
  JobFixture(kKey).Sample({9, 10, 11});
  EXPECT_EQ(GetMonthYearFromRev(kKey), "");
  EXPECT_EQ(GetFromSampleFromRev(kKey), 0);
  // The day prefix is put before an empty month and year, so a caller cannot test for an empty
  // text here.
  EXPECT_EQ(GetMonthYearForCpCpkFromRev(kKey), "01-");
  EXPECT_EQ(GetLatestSampleNoDeletion(kKey), 0);
  EXPECT_THAT(GetFromToSampleForDeletion(kKey, 1), ElementsAre("", ""));
  EXPECT_TRUE(CheckSampleControlRevision(kKey, 1, 0));
  EXPECT_TRUE(CheckSampleControlRevision(kKey, 1, 1));
  // A negative last argument is refused even though no revision exists.
  EXPECT_FALSE(CheckSampleControlRevision(kKey, 1, -1));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(RevisionLookupsTest, LatestAndFirstOpenRevisions) {
  JobFixture job(kKey);
  AddRevision(1, 25, 1, 2015, true);
  AddRevision(26, 40, 2, 2015, false);
  AddRevision(41, std::nullopt, 3, 2015, false);
  // The lookups pick different rows: these two take the newest revision, from sample 41, while the
  // Cp/Cpk and deletion lookups below take the first one without indices, from sample 26.
  EXPECT_EQ(GetMonthYearFromRev(kKey), "3-2015");
  EXPECT_EQ(GetFromSampleFromRev(kKey), 41);
  EXPECT_EQ(GetMonthYearForCpCpkFromRev(kKey), "01-2-2015");
  EXPECT_EQ(GetLatestSampleNoDeletion(kKey), 26);
  EXPECT_THAT(GetFromToSampleForDeletion(kKey, 30), ElementsAre("26", "40"));
}

TEST_F(RevisionLookupsTest, AClosedRevisionFreezesItsSamples) {
  JobFixture job(kKey);
  AddRevision(1, 25, 1, 2015, true);
  AddRevision(26, 50, 2, 2015, false);
  EXPECT_FALSE(CheckSampleControlRevision(kKey, 1, 0));
  // Sample 25 is the last of the closed range and still frozen; 26 opens the next range and is
  // free.
  EXPECT_FALSE(CheckSampleControlRevision(kKey, 25, 0));
  EXPECT_TRUE(CheckSampleControlRevision(kKey, 26, 0));
}

TEST_F(RevisionLookupsTest, MonthsBeforeTheLatestRevisionAreFrozen) {
  JobFixture job(kKey);
  job.At(QDateTime(QDate(2014, 12, 31), QTime(23, 0))).Sample({9, 10, 11});
  job.At(QDateTime(QDate(2015, 1, 1), QTime(6, 0))).Sample({9, 10, 11});
  AddRevision(1, std::nullopt, 1, 2015, false);
  // Sample 1 dates from December 2014, before the revision's January 2015, so it is frozen
  // although that revision is open. Sample 2 falls in the revision's own month.
  EXPECT_FALSE(CheckSampleControlRevision(kKey, 1, 1));
  EXPECT_TRUE(CheckSampleControlRevision(kKey, 2, 1));
  EXPECT_TRUE(CheckSampleControlRevision(kKey, 3, 1));  // No such sample.
}

TEST_F(RevisionLookupsTest, JobParameterSettings) {
  JobFixture(kKey).Parameter({{"MonthCpk", 2},
                              {"MonthCtrlLimits", 3},
                              {"CpkCalcFlag", "RBARBYD2"},
                              {"ReadingNumberToXBar", 4},
                              {"CentPercentInspInd", "Y"},
                              {"CpkPpkLastSamples", 25}});
  EXPECT_EQ(GetMonthsForCpkCal(kKey), 2);
  EXPECT_EQ(GetMonthsForCntrlLimitCal(kKey), 3);
  EXPECT_EQ(GetCalculationMethod(kKey), "RBARBYD2");
  EXPECT_EQ(GetReadingNumberToXBar(kKey), 4);
  EXPECT_EQ(FetchParameterSettings(kKey), "Y");
  EXPECT_TRUE(ChkRecordExistsInCntrlLimitRivision(kKey));  // Its four indices are 0, not NULL.
  EXPECT_EQ(GetMonthsForCpkCal({2, "P"}), 0);
  EXPECT_FALSE(FetchParameterSettings({2, "P"}));
  EXPECT_EQ(dialogs.Errors().size(), 1);  // A job parameter that is not there.
}

TEST_F(RevisionLookupsTest, ReferenceJobs) {
  JobFixture job(kKey);
  // Job 2 refers to job 1. With a code the lookup follows that reference, and gives 0 for job 1,
  // which has none; with an empty code it searches the other way.
  JobFixture({2, "P"}).Parameter({{"RefJobSerialNo", 1}});
  EXPECT_EQ(GetRefJobSrNo(2, "P"), 1);
  EXPECT_EQ(GetRefJobSrNo(1, "P"), 0);
  EXPECT_EQ(GetRefJobSrNo(1, ""), 2);  // The job that names it.
}

}  // namespace
}  // namespace spc
