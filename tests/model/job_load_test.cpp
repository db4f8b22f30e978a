/*
 * Loads one parameter of a job from the sandbox database and checks the records that result. A
 * load reads the job's header and settings, then, for a variable chart, its samples and readings,
 * and works out limits from them. Fixtures write the rows first, and some tests then set columns
 * to NULL as another system might. Error boxes are collected in dialogs, so a test can require
 * that there were none or match their text.
 */
#include "model/job_load.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using JobLoadTest = DatabaseTest;

// Returns a reference into the load, so the caller must keep the LoadedJob in a variable for as
// long as it uses the parameter. The expectations do not stop the test, but at() throws on an
// empty list.
const ParameterRecord& OnlyParameter(const LoadedJob& load) {
  EXPECT_EQ(load.Jobs.size(), 1);
  EXPECT_EQ(load.Jobs.at(0).Parameters.size(), 1);
  return load.Jobs.at(0).Parameters.at(0);
}

// Size 3 and precision 2, so limits are worked to 3 decimals; constants D4 2.575, E2 1.772, median
// A2 1.187. Samples (9.9, 10.0, 10.1) and (10.0, 10.2, 10.4): ranges 0.2 and 0.4, medians 10.0
// and 10.2, moving ranges 0, .1, .1, .1, .2, .2.
struct WorkedCase {
  const char* name;
  bool history;
  const char* recalculation;
  // Readings of a third sample that is not complete; empty when there is none.
  std::vector<double> open_sample;
};

// WithParamInterface instead of TestWithParam, because DatabaseTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class WorkedLoadTest : public DatabaseTest, public testing::WithParamInterface<WorkedCase> {};

TEST_P(WorkedLoadTest, GivesTheIndividualsAndMedianLimitsWorkedByHand) {
  const WorkedCase& worked = GetParam();
  JobFixture({1, "P", worked.history})
      .Parameter({{"RepetativeReCalc", worked.recalculation}, {"RecalcLimitAfterSamples", 2}})
      .Sample({9.9, 10.0, 10.1})
      .Sample({10.0, 10.2, 10.4})
      .OpenSample(worked.open_sample);
  const LoadedJob load = LoadJobData(1, "P", worked.history);
  const ParameterRecord& parameter = OnlyParameter(load);

  EXPECT_EQ(parameter.MRBar, 0.117);  // 0.7 / 6
  // The limits use the rounded MR-bar: 0.7 / 6 unrounded would give 0.300 here.
  EXPECT_EQ(parameter.UCLmr, 0.301);  // 0.117 * 2.575
  EXPECT_EQ(parameter.LCLmr, 0);
  EXPECT_EQ(parameter.UCLx, 10.307);  // 10.1 + 0.117 * 1.772
  // 10.1 - 0.117 * 1.772 = 9.8927.
  EXPECT_EQ(parameter.LCLx, 9.893);
  EXPECT_THAT(parameter.Medians, ElementsAre(10.0, 10.2));
  EXPECT_EQ(parameter.UCLMedian, 10.456);  // 10.1 + 1.187 * 0.3
  EXPECT_EQ(parameter.LCLMedian, 9.744);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The cases must agree on every figure. Repeated recalculation takes the last full block of two
// samples, here the same two that N takes as its first, and the open reading 10.3 must change
// neither the limits nor the medians.
INSTANTIATE_TEST_SUITE_P(Cases, WorkedLoadTest,
                         testing::Values(WorkedCase{"Repeated", false, "Y", {}},
                                         WorkedCase{"RepeatedFromTheHistory", true, "Y", {}},
                                         WorkedCase{
                                             "FirstSamplesWhileOneIsOpen", false, "N", {10.3}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(JobLoadTest, FillsTheRecordsOfAJobWithoutWriting) {
  JobFixture()
      .Parameter(
          {{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}, {"Ppk", 1.27}, {"Cpk", 1.41}})
      .Sample({9.9, 10.0, 10.1})
      .Sample({10.0, 10.2, 10.4});
  // Drops the fixture's own inserts from the log, which would otherwise fail the check for select
  // statements at the end.
  statements.clear();
  const LoadedJob load = LoadJobData(1, "P", false);
  const ParameterRecord& parameter = OnlyParameter(load);

  EXPECT_EQ(load.Jobs[0].WorkOrderNo, "WO1");
  EXPECT_EQ(load.Jobs[0].WorkOrderDate, QDate(2026, 3, 1));
  EXPECT_EQ(load.Selection.DisplayedParameterCount, 1);
  EXPECT_EQ(parameter.PartParaDescription, "Diameter P");
  EXPECT_EQ(parameter.CurrentChart, ChartCode::kXBarR);
  EXPECT_EQ(parameter.NextSampleNo, 3);
  EXPECT_EQ(parameter.SampleCount, 2);
  // The date of now at midnight, not the time of sample 2, which is 08:01 in its details below.
  EXPECT_EQ(parameter.LastSampleTime, QDateTime(now.date(), QTime(0, 0)));
  // S-bar 0.15 and X-double-bar 10.1 over the block of two samples; B4 2.568, A3 1.954.
  EXPECT_EQ(parameter.LCLs, 0);
  EXPECT_EQ(parameter.UCLs, 0.385);
  // 10.1 plus and minus 1.954 * 0.15 = 0.293.
  EXPECT_EQ(parameter.UCLxS, 10.393);
  EXPECT_EQ(parameter.LCLxS, 9.807);
  // S-bar is kept unrounded in the work area, unlike the limits made from it.
  EXPECT_THAT(load.Work.SBar, DoubleEq(0.15));
  ASSERT_EQ(parameter.SampleDetails.size(), 2);
  EXPECT_EQ(parameter.SampleDetails[1].SampleNo, 2);
  EXPECT_EQ(parameter.SampleDetails[1].SampleTime, QTime(8, 1));
  EXPECT_THAT(parameter.Readings, ElementsAre(9.9, 10.0, 10.1, 10.0, 10.2, 10.4));
  // Readings, sample numbers, serial numbers and dates run in parallel: index 3 is the first
  // reading of sample 2 in each.
  EXPECT_THAT(parameter.SampleNos, ElementsAre(1, 1, 1, 2, 2, 2));
  EXPECT_THAT(parameter.ReadingSerialNos, ElementsAre(1, 2, 3, 1, 2, 3));
  EXPECT_EQ(parameter.ReadingDates[3], QDate(2026, 3, 2));
  // The sum of the readings, 30.0 + 30.6, rather than of the two sample means, which would be
  // 20.2.
  EXPECT_THAT(parameter.XBarSums, DoubleEq(60.6));

  // A load may only read, so each logged statement has to be a select.
  for (const std::string& statement : statements) {
    EXPECT_TRUE(statement.starts_with("select")) << statement;
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(JobLoadTest, AnUnknownJobOrAnAttributeEndsWithoutAJob) {
  JobFixture().Sample({9.9, 10.0, 10.1});
  JobFixture({2, "A"}).Parameter({{"PartParaType", "A"}});
  // Three ways to fail: a job that does not exist, a code that job 1 lacks, and a parameter of the
  // attribute type. Each must leave the job list and the selection empty, with nothing half
  // filled.
  for (const auto& [job, code] : {std::pair{9, "P"}, {1, "Q"}, {2, "A"}}) {
    // Cleared on each round, so that the count of one error holds for that round alone.
    dialogs.shown.clear();
    const LoadedJob load = LoadJobData(job, code, false);
    EXPECT_THAT(load.Jobs, IsEmpty());
    EXPECT_THAT(load.Selection.Jobdetails, IsEmpty());
    EXPECT_THAT(load.Selection.Parameters, IsEmpty());
    ASSERT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Errors()[0].endsWith("GetJobNParameterDetail()"));
  }
}

// Another system may leave the parameter's type or its copy of the job's header NULL: a parameter
// of no type is a variable one, and the job's own header stands in for the copy.
TEST_F(JobLoadTest, AParameterWithoutTypeOrHeaderCopyLoadsWithItsJobsHeader) {
  JobFixture().Sample({9.9, 10.0, 10.1});
  // The Job row stays as it was, so the header values expected below can come only from there.
  Execute(
      Sql("update JobParameter set PartParaType = null, BatchNo = null, MachineNo = null, "
          "JobStartDate = null, JobStartTime = null"));
  const LoadedJob load = LoadJobData(1, "P", false);
  OnlyParameter(load);
  const JobRecord& job = load.Jobs.at(0);
  EXPECT_EQ(job.BatchNo, "B1");
  EXPECT_EQ(job.MachineNo, "M1");
  EXPECT_EQ(job.JobStartDate, QDate(2026, 3, 2));
  EXPECT_EQ(job.JobStartTime, "06:00:00 AM");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A job charted by attribute reads its header from its rows again: a copy that another system left
// NULL or blank keeps the header that the load found.
TEST_F(JobLoadTest, AJobWithoutVariableDataKeepsItsHeaderWhereARowLacksIt) {
  JobFixture().Plan({{"Chart", "1122"}}).Sample({9.9, 10.0, 10.1});
  // Each value is left in one place: the batch in the Job row, the start date and time in the
  // parameter's copy. Reading the rows again must not blank either.
  Execute(Sql("update JobParameter set BatchNo = null"));
  Execute(Sql("update Job set JobStartDate = null, JobStartTime = ''"));
  const LoadedJob load = LoadJobData(1, "P", false);
  OnlyParameter(load);
  const JobRecord& job = load.Jobs.at(0);
  EXPECT_EQ(job.BatchNo, "B1");
  EXPECT_EQ(job.JobStartDate, QDate(2026, 3, 2));
  EXPECT_EQ(job.JobStartTime, "06:00:00 AM");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Where neither holds it, the box names the column, the parameter and the job.
TEST_F(JobLoadTest, AHeaderColumnThatNeitherTheParameterNorItsJobHoldsIsNamed) {
  JobFixture().Sample({9.9, 10.0, 10.1});
  Execute(Sql("update JobParameter set BatchNo = null"));
  Execute(Sql("update Job set BatchNo = null"));
  // With both copies NULL the load gives no job at all, rather than one with a blank batch.
  EXPECT_THAT(LoadJobData(1, "P", false).Jobs, IsEmpty());
  EXPECT_THAT(dialogs.Errors(), ElementsAre("94  The BatchNo of parameter P of job 1 is missing "
                                            "GetJobNParameterDetail()"));
}

TEST_F(JobLoadTest, AJobWithoutReadingsLoadsEmpty) {
  JobFixture().Parameter({{"UCLXBar", 10.5}, {"LCLXBar", 9.5}});
  const LoadedJob load = LoadJobData(1, "P", false);
  const ParameterRecord& parameter = OnlyParameter(load);
  // Sample numbers start at 1, so an empty job is ready for its first sample.
  EXPECT_EQ(parameter.NextSampleNo, 1);
  EXPECT_EQ(parameter.LastReadingSerialNo, 0);
  EXPECT_THAT(parameter.Readings, IsEmpty());
  EXPECT_THAT(parameter.SampleDetails, IsEmpty());
  EXPECT_THAT(parameter.Medians, IsEmpty());
  EXPECT_EQ(parameter.MRBar, 0);
  // With no samples to work from, the stored X-bar limit also serves as the limit of the X-bar
  // chart with S.
  EXPECT_EQ(parameter.UCLxS, 10.5);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(JobLoadTest, AJobWithoutVariableDataLoadsOnlyItsSettings) {
  JobFixture().Plan({{"Chart", "1122"}}).Sample({9.9, 10.0, 10.1});
  const LoadedJob load = LoadJobData(1, "P", false);
  const ParameterRecord& parameter = OnlyParameter(load);
  EXPECT_EQ(parameter.SampleSize, 3);
  // The job has a sample, yet the next number stays 0 instead of becoming 2: for this chart the
  // load skips samples and readings.
  EXPECT_EQ(parameter.NextSampleNo, 0);
  EXPECT_THAT(parameter.Readings, IsEmpty());
}

TEST_F(JobLoadTest, AnAttributeJobTakesItsStartFromTheJobRow) {
  JobFixture({1, "P"}).Plan({{"Chart", "2211"}}).Job({{"JobStartTime", "09:30:00"}});
  JobFixture({2, "P"}).Job({{"JobStartTime", "09:30:00"}});
  // Makes the parameter's copy differ from the Job row, so the result shows the source: job 1,
  // charted by attribute, takes 09:30 from the Job row, and job 2 takes 07:00 from the copy.
  Execute(Sql("update JobParameter set JobStartTime = '07:00:00'"));
  EXPECT_EQ(LoadJobData(1, "P", false).Jobs.at(0).JobStartTime, "09:30:00");
  EXPECT_EQ(LoadJobData(2, "P", false).Jobs.at(0).JobStartTime, "07:00:00");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(JobLoadTest, NullColumnsReadAsEmpty) {
  JobFixture().Job({{"SingleInstrument", std::nullopt}, {"SingleSwitch", std::nullopt}});
  Execute(Sql("update PartParameter set PartParaDescription = null"));
  const LoadedJob load = LoadJobData(1, "P", false);
  const ParameterRecord& parameter = OnlyParameter(load);
  EXPECT_EQ(parameter.PartParaDescription, "");
  // A NULL switch reads as N, whereas a NULL description reads as an empty text.
  EXPECT_EQ(load.Jobs[0].SingleInstrument, "N");
  EXPECT_EQ(load.Jobs[0].SingleSwitch, "N");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(JobLoadTest, ANullReadingKeepsItsPlaceButCountsNowhere) {
  JobFixture()
      .Parameter({{"SampleSize", 1}, {"RecalcLimitAfterSamples", 0}, {"RepetativeReCalc", ""}})
      .Readings({10, 12})
      .Sample({11});
  // With a sample size of 1 each reading is its own sample, so this empties the middle one, the
  // 12.
  Execute(Sql("update JobReading set Reading = null where SampleNo = 2"));
  const LoadedJob load = LoadJobData(1, "P", false);
  const ParameterRecord& parameter = OnlyParameter(load);
  EXPECT_THAT(parameter.Readings, ElementsAre(Optional(10.0), std::nullopt, Optional(11.0)));
  // The NULL reading gets a range of 0, and the next range reaches back over it: 11 - 10 = 1.
  EXPECT_THAT(parameter.MovingRanges, ElementsAre(0, 0, 1));
  EXPECT_THAT(parameter.SampleNos, ElementsAre(1, 2, 3));
  // 10 + 11; the NULL reading adds nothing and is left out of the count too, so the mean is 10.5.
  EXPECT_EQ(parameter.XBarSums, 21);
  EXPECT_EQ(parameter.MRBar, 0.5);   // 1 / 2 readings
  EXPECT_EQ(parameter.UCLx, 11.83);  // 10.5 + 0.5 * 2.659, to 3 decimals
}

TEST_F(JobLoadTest, ASampleSizeWithoutConstantsGivesLimitsOfZeroWidth) {
  JobFixture()
      .Parameter({{"SampleSize", 40}, {"RecalcLimitAfterSamples", 0}, {"RepetativeReCalc", ""}})
      .OpenSample({10, 12});
  const LoadedJob load = LoadJobData(1, "P", false);
  const ParameterRecord& parameter = OnlyParameter(load);
  // The ranges 0 and 2 over two readings give 1, which needs no constants. The limits do: with
  // factors of 0 the range limit is 0 and both X limits fall on the mean, 11.
  EXPECT_EQ(parameter.MRBar, 1);
  EXPECT_EQ(parameter.UCLmr, 0);
  EXPECT_EQ(parameter.UCLx, 11);
  EXPECT_EQ(parameter.LCLx, 11);
}

}  // namespace
}  // namespace spc
