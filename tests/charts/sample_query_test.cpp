/*
 * Checks the records a chart reads for a job: which samples count, their mean and dispersion, and
 * the control limits revision attached to them. Samples are stored through a job fixture, some
 * rows are then altered by SQL, and the reader is called with a job key, a chart code and an
 * optional sample range.
 */
#include "charts/common/sample_query.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using SampleQueryTest = DatabaseTest;

std::vector<int> SampleNos(const ChartRecords& records) {
  std::vector<int> numbers;
  for (const ChartRecord& record : records) numbers.push_back(record.SampleNo);
  return numbers;
}

TEST_F(SampleQueryTest, ReadsTheMeanAndTheDispersionOfEverySampleThatCounts) {
  JobFixture job;
  // Sample 1 has the mean 33 / 3 = 11 and the range 14 - 9 = 5. Sample 3 is homogenised and must
  // drop out.
  job.Sample({9, 10, 14}).Sample({10, 11, 12}).Sample({1, 2, 3}).Homogenise(3);
  // A null indicator has to count as not homogenised, or sample 2 would be lost from the list.
  Execute(Sql("update JobSample set HomogenizationInd = null where SampleNo = 2"));

  const ChartRecords ranges = ReadChartSamples(job.key(), ChartCode::kXBarR, std::nullopt);
  ASSERT_THAT(SampleNos(ranges), ElementsAre(1, 2));
  EXPECT_DOUBLE_EQ(*ranges[0].upper, 11);
  EXPECT_DOUBLE_EQ(*ranges[0].lower, 5);
  EXPECT_EQ(ranges[1].date, QDate(2026, 3, 2));
  EXPECT_EQ(ranges[1].time, QTime(8, 1));
  EXPECT_FALSE(ranges[0].revision);

  const ChartRecords deviations = ReadChartSamples(job.key(), ChartCode::kXBarS, SampleRange{1, 1});
  ASSERT_EQ(deviations.size(), 2u);  // No revision window for the S chart.
  // The deviation of 10, 11 and 12 is sqrt(2 / 2) = 1, so the divisor is n - 1; dividing by n
  // would give about 0.816.
  EXPECT_DOUBLE_EQ(*deviations[1].lower, 1);
}

TEST_F(SampleQueryTest, WithRevisionsEachSampleCarriesTheLimitsOfItsOwnRevision) {
  JobFixture job;
  for (int i = 0; i < 6; ++i) job.Sample({10, 11, 12});
  // XDBar is left out here and must come back as an empty optional, not as zero.
  Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                    {"PartParaCode", "P"},
                                                    {"FromSample", 1},
                                                    {"ToSample", 3},
                                                    {"UCLXBar", 13},
                                                    {"LCLXBar", 7},
                                                    {"UCLr", 5},
                                                    {"LCLr", 0}}));
  Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                    {"PartParaCode", "P"},
                                                    {"FromSample", 4},
                                                    {"ToSample", 9},
                                                    {"UCLXBar", 14},
                                                    {"LCLXBar", 8},
                                                    {"XDBar", 11},
                                                    {"UCLr", 6}}));
  // Both ends of the range are included, and samples 1 and 6 fall away. Index 1 is then sample 3,
  // the last of the first revision, and index 2 is sample 4, the first of the second.
  const ChartRecords records = ReadChartSamples(job.key(), ChartCode::kXBarR, SampleRange{2, 5});
  ASSERT_THAT(SampleNos(records), ElementsAre(2, 3, 4, 5));
  EXPECT_EQ(records[1].revision->UCLXBar, 13);
  EXPECT_EQ(records[1].revision->XDBar, std::nullopt);
  EXPECT_EQ(records[2].revision->UCLXBar, 14);
  EXPECT_EQ(records[2].revision->UCLr, 6);
}

TEST_F(SampleQueryTest, AHistoryJobIsReadFromTheTwin) {
  JobFixture({1, "P", true}).Sample({1, 2, 3});
  EXPECT_EQ(ReadChartSamples({1, "P", true}, ChartCode::kXBarR, std::nullopt).size(), 1u);
  // The live key differs in its history flag alone, so the archived sample must not leak into it.
  EXPECT_TRUE(ReadChartSamples({1, "P", false}, ChartCode::kXBarR, std::nullopt).empty());
}

}  // namespace
}  // namespace spc
