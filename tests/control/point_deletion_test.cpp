#include "control/point_deletion.h"

#include <gmock/gmock.h>

#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointDeletionTest : public DatabaseTest {
 protected:
  PointDeletionTest() { job.Sample({10, 11, 12}).Sample({11, 12, 13}); }

  std::vector<JobRecord> Loaded() { return LoadJobData(1, "P", false).Jobs; }

  QStringList Readings() {
    return RowsOf(Sql("select SampleNo, ReadingSerialNo from JobReading order by 1, 2"));
  }

  JobFixture job;
};

TEST_F(PointDeletionTest, ARefusedDeletionAsksNothingAndKeepsEveryRow) {
  job.OpenSample({12, 13});
  const QStringList before = Readings();
  struct Case {
    ChartCode chart;
    int point;  // Among the readings: 6 and 7 are those of the open sample.
    bool history;
  };
  for (const Case& c : {Case{ChartCode::kXBarR, 0, false},        // The open sample holds readings.
                        Case{ChartCode::kIndividuals, 6, false},  // Not its last reading.
                        Case{ChartCode::kIndividuals, 0, false},  // An earlier sample.
                        Case{ChartCode::kIndividuals, 7, true}}) {
    std::vector<JobRecord> jobs = Loaded();
    dialogs.shown.clear();
    const DeletionResult result = DeleteChartSampleReading(
        jobs, {.chart = c.chart, .point = c.point, .clicked_sample = 1, .history = c.history});
    EXPECT_FALSE(result.deleted);
    EXPECT_THAT(dialogs.Texts(), ElementsAre("Cannot Delete Record!")) << c.point;
    EXPECT_EQ(Readings(), before);
  }
}

TEST_F(PointDeletionTest, ASampleOfAClosedRevisionStays) {
  job.Parameter({{"MonthCtrlLimits", -1}});  // No sample may change.
  std::vector<JobRecord> jobs = Loaded();
  EXPECT_FALSE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 0, .clicked_sample = 1})
          .deleted);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("This sample belongs to a closed control-limit "
                                           "revision and cannot be deleted."));
  EXPECT_EQ(Readings().size(), 6);
}

TEST_F(PointDeletionTest, TheLastReadingOfTheOpenSampleGoesAloneWithItsActions) {
  job.OpenSample({12, 13});
  Execute(
      Sql("insert into CorrectiveAction (JobSerialNo, PartParaCode, SampleNo, Trend) "
          "values (1, 'P', 3, 1)"));
  std::vector<JobRecord> jobs = Loaded();
  const DeletionResult result =
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXmr, .point = 7});
  EXPECT_TRUE(result.deleted);
  EXPECT_FALSE(result.work);
  EXPECT_THAT(dialogs.FirstLines(), ElementsAre("Are you sure you want to delete this reading?"));
  EXPECT_EQ(Readings().back(), "3|1");
  EXPECT_THAT(RowsOf(Sql("select * from CorrectiveAction")), IsEmpty());
  EXPECT_EQ(jobs.front().Parameters.front().LastReadingSerialNo, 1);
}

TEST_F(PointDeletionTest, ASampleGoesAndTheNextSampleFollowsTheLastOneLeft) {
  job.Sample({9, 10, 11});
  std::vector<JobRecord> jobs = Loaded();
  const DeletionResult result =
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 1, .clicked_sample = 2});
  ASSERT_TRUE(result.work);
  EXPECT_EQ(result.work->SampleCount, 2);
  const ParameterRecord& parameter = jobs.front().Parameters.front();
  EXPECT_EQ(parameter.NextSampleNo, 4);
  EXPECT_EQ(parameter.SampleNos, (std::vector<int>{1, 1, 1, 3, 3, 3}));
}

TEST_F(PointDeletionTest, TheMedianLimitsAreThoseOfTheSamplesLeft) {
  // Samples 1 to 6 have the medians 11, 12, 12, 13, 14, 14 and the ranges 2, 2, 4, 2, 4, 2. A2 for
  // medians of three is 1.187, and limits are rounded to three decimals.
  struct Case {
    const char* recalculation;
    int block;
    int samples;
    int deleted;
    double upper;
    double lower;
  };
  int job_serial_no = 1;
  for (const Case& c : {
           // Five left, 2 to 6: the complete blocks are samples 2 to 5, 12.75 +- 1.187 * 3.
           Case{"Y", 2, 6, 1, 16.311, 9.189},
           // Five left, 1 to 5: samples 1 to 4, 12 +- 1.187 * 2.5; not the block of 5 and 6.
           Case{"Y", 2, 6, 6, 14.968, 9.033},
           // Four left close two blocks, samples 2 to 5: 12.75 +- 1.187 * 3.
           Case{"Y", 2, 5, 1, 16.311, 9.189},
           // Without a block length all five left, 2 to 6: 13 +- 1.187 * 2.8.
           Case{"Y", 0, 6, 1, 16.324, 9.676},
           // Fixed on the first two samples that are left, 2 and 3: 12 +- 1.187 * 3.
           Case{"N", 2, 6, 1, 15.561, 8.439},
       }) {
    JobFixture fixture({++job_serial_no, "P"});
    fixture.Parameter(
        {{"RepetativeReCalc", c.recalculation}, {"RecalcLimitAfterSamples", c.block}});
    const std::vector<std::vector<double>> samples = {{10, 11, 12}, {11, 12, 13}, {10, 12, 14},
                                                      {12, 13, 14}, {12, 14, 16}, {13, 14, 15}};
    for (int k = 0; k < c.samples; ++k) fixture.Sample(samples[k]);
    std::vector<JobRecord> jobs = LoadJobData(job_serial_no, "P", false).Jobs;
    ASSERT_TRUE(DeleteChartSampleReading(
                    jobs, {.chart = ChartCode::kXBarR, .point = 0, .clicked_sample = c.deleted})
                    .deleted);
    const ParameterRecord& parameter = jobs.front().Parameters.front();
    const std::string name = c.recalculation + std::to_string(c.block) + std::to_string(c.samples) +
                             std::to_string(c.deleted);
    EXPECT_THAT(parameter.UCLMedian, testing::Optional(testing::DoubleEq(c.upper))) << name;
    EXPECT_THAT(parameter.LCLMedian, testing::Optional(testing::DoubleEq(c.lower))) << name;
  }
}

// Four samples (10, 10.24) are left: R-bar 0.24 at one decimal more than the limits' one, and
// with A2 1.880 and D4 3.267 for samples of two the limits 10.12 +- 0.4512 and 0.784.
TEST_F(PointDeletionTest, TheLimitsAfterADeletionComeFromRBarAtOneDecimalMore) {
  JobFixture fixture({2, "P"});
  fixture.Parameter({{"SampleSize", 2},
                     {"PrecisionInd", 1},
                     {"RepetativeReCalc", "Y"},
                     {"RecalcLimitAfterSamples", 2}});
  for (int k = 0; k < 4; ++k) fixture.Sample({10, 10.24});
  fixture.Sample({10, 11});
  std::vector<JobRecord> jobs = LoadJobData(2, "P", false).Jobs;
  ASSERT_TRUE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 4, .clicked_sample = 5})
          .deleted);
  const ParameterRecord& parameter = jobs.front().Parameters.front();
  EXPECT_THAT(parameter.UCLXBar, testing::Optional(testing::DoubleEq(10.57)));
  EXPECT_THAT(parameter.LCLXBar, testing::Optional(testing::DoubleEq(9.67)));
  EXPECT_THAT(parameter.UCLr, testing::Optional(testing::DoubleEq(0.78)));
}

// By months the indices of the last samples cover every sample since the open revision's March,
// 1 to 3: the nine readings 9 to 13 about 11 have the deviation 1.22474, so all four come out at
// 10 / 7.34847. Capable against the limit of 1.35 (sample 3 alone, at 1.333, is not), and out of
// limits that were never set: "Y".
TEST_F(PointDeletionTest, ByMonthsTheIndicesOfTheLastSamplesCoverTheOpenRevisionsMonths) {
  JobFixture fixture({2, "P"});
  fixture.Parameter({{"MonthCpk", 2}, {"CpkPpkLastSamples", 1}});
  fixture.Sample({9, 10, 11}).Sample({10, 11, 12}).Sample({11, 12, 13}).Sample({12, 13, 14});
  Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 2},
                                                    {"PartParaCode", "P"},
                                                    {"FromSample", 1},
                                                    {"Month", 3},
                                                    {"Year", 2026}}));
  Execute(InsertInto(Sql("XBarSettings"),
                     {{"StationNo", "STATION1"}, {"CpkLimit", 1.35}, {"PpkLimit", 1.35}}));
  std::vector<JobRecord> jobs = LoadJobData(2, "P", false).Jobs;
  ASSERT_TRUE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 3, .clicked_sample = 4})
          .deleted);
  EXPECT_THAT(RowsOf(Sql("select LastCp, LastCpk, LastPp, LastPpk from JobParameter where "
                         "JobSerialNo = 2")),
              ElementsAre("1.361|1.361|1.361|1.361"));
  // The deleted sample lay beyond the last one left, which takes the indices of the samples that
  // count now.
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Cp, ColorStatus from JobSample where JobSerialNo = 2 "
                         "and ColorStatus is not null")),
              ElementsAre("3|1.361|Y"));
}

TEST_F(PointDeletionTest, RaisedTrendsAskASecondQuestion) {
  Execute(
      Sql("insert into CorrectiveAction (JobSerialNo, PartParaCode, SampleNo, Trend) "
          "values (1, 'P', 1, 2)"));
  std::vector<JobRecord> jobs = Loaded();
  dialogs.answers = {Answer::kYes, Answer::kNo};
  EXPECT_FALSE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 0, .clicked_sample = 1})
          .deleted);
  EXPECT_THAT(dialogs.FirstLines(),
              ElementsAre("Are you sure you want to delete this sample?",
                          "Trends have been raised. Do you want to delete the sample?"));
  EXPECT_EQ(Readings().size(), 6);
}

TEST_F(PointDeletionTest, ASingleInstrumentReadingLeavesTheLastReadingBeforeIt) {
  JobFixture({2, "A"})
      .Job({{"SingleInstrument", "Y"}})
      .Parameter({{"SampleSize", 5}})
      .OpenSample({10.1, 10.2});
  JobFixture({2, "B"}).Parameter({{"SampleSize", 5}}).OpenSample({5.1, 5.2});
  std::vector<JobRecord> jobs = LoadJobData(2, "A", false).Jobs;
  dialogs.answers = {Answer::kNo, Answer::kYes};
  ASSERT_TRUE(
      DeleteChartSampleReading(jobs, {.chart = ChartCode::kIndividuals, .point = 1}).deleted);
  const ParameterRecord& parameter = jobs.front().Parameters.front();
  EXPECT_EQ(parameter.LastReading, "10.1");
  EXPECT_EQ(parameter.LastReadingSerialNo, 1);
  EXPECT_THAT(
      RowsOf(Sql("select PartParaCode, ReadingSerialNo from JobReading where JobSerialNo = 2")),
      ElementsAre("A|1", "B|1"));
}

TEST_F(PointDeletionTest, NoClickedPointDeletesNothing) {
  std::vector<JobRecord> jobs = Loaded();
  for (const std::optional<int> point : {std::optional<int>(), std::optional<int>(99)}) {
    EXPECT_FALSE(
        DeleteChartSampleReading(jobs, {.chart = ChartCode::kXmr, .point = point}).deleted);
  }
  EXPECT_FALSE(DeleteChartSampleReading(jobs, {.chart = ChartCode::kXBarR, .point = 0}).deleted);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

}  // namespace
}  // namespace spc
