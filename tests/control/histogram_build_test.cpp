/*
 * Checks the statistics, class counts, detail rows and captions worked out for a parameter's
 * histogram. The database tests store readings through a job fixture, load them both as a
 * parameter record and as stored readings, and hand the two to AppendRstDetailHist, which fills
 * the caller's statistics and returns the rows and captions. The last two tests build both inputs
 * by hand, to fix single-precision class bounds and a window longer than the loaded readings.
 */
#include "control/histogram_build.h"

#include <gmock/gmock.h>

#include <cmath>

#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// The statistics belong to the fixture and outlive a call of Build, so a second call in the same
// test shows whether values of the previous histogram are replaced.
class HistogramBuildTest : public DatabaseTest {
 protected:
  // The key must have a stored job and parameter, since at(0) throws on an empty list. Without a
  // window the whole of the readings is used.
  HistogramBuild Build(const ParameterKey& key, std::optional<SampleWindow> window = {}) {
    const ParameterRecord parameter =
        LoadJobData(key.job, key.code, key.history).Jobs.at(0).Parameters.at(0);
    return AppendRstDetailHist(statistics, parameter, ReadStoredReadings(key), window);
  }

  HistogramStatistics statistics;
};

// One sample 1, 2, 3, 4, 10 with the limits 2 and 9, worked by hand: the deviation is the square
// root of 12.5.
JobFixture SkewedSample(const QString& one_sided) {
  JobFixture job;
  job.Parameter({{"SampleSize", 5},
                 {"PrecisionInd", 2},
                 {"LSLValue", 2},
                 {"USLValue", 9},
                 {"OneSidedInd", one_sided}})
      .Sample({1, 2, 3, 4, 10});
  return job;
}

// Marks of NULL must count like "N": both rounds expect the same figures. The deviations from the
// mean 4 are -3, -2, -1, 0 and 6, their squares add up to 50, and 50 / 4 = 12.5.
TEST_F(HistogramBuildTest, ASkewedSampleGivesTheStatisticsWorkedByHand) {
  for (const bool unmarked : {false, true}) {
    SCOPED_TRACE(unmarked ? "NULL marks" : "N marks");
    const JobFixture job = SkewedSample("B");
    if (unmarked) {
      for (const JobTable table : {JobTable::kSample, JobTable::kReading}) {
        Execute(Sql("update {} set HomogenizationInd = null", job.key().Table(table)));
      }
    }
    const HistogramBuild build = Build(job.key());
    EXPECT_DOUBLE_EQ(statistics.Mean, 4);
    // 4 -+ 3 * 3.5355, rounded to three decimals, while StdDev below stays unrounded.
    EXPECT_DOUBLE_EQ(statistics.LowerTol, -6.607);
    EXPECT_DOUBLE_EQ(statistics.UpperTol, 14.607);
    // The sample formulas: the cubes add up to 180, so 5 / (4 * 3) * 180 / 12.5^1.5 = 1.697. The
    // fourth powers add up to 1394, so 30 / 24 * 1394 / 156.25 - 8 = 3.152.
    EXPECT_DOUBLE_EQ(statistics.Skewness, 1.697);
    EXPECT_DOUBLE_EQ(statistics.Kurtosis, 3.152);
    // A reading on the limit is within it: 1 lies below 2, but the reading 2 is not counted.
    EXPECT_EQ(statistics.BelowLSLCount, 1);
    EXPECT_EQ(statistics.AboveUSLCount, 1);
    EXPECT_EQ(statistics.NoOfClasses, 7);
    // The range 9 over 7 classes, rounded to three decimals. From 1 the bounds are 2.286, 3.572
    // and so on: 1 and 2 share the first class, 3 and 4 take the next two, and 10 falls between
    // 8.716 and 10.002, the seventh.
    EXPECT_THAT(statistics.ClassWidth, FloatEq(1.286F));
    EXPECT_THAT(statistics.ArrCntOfClsInterval, ElementsAre(2, 1, 1, 0, 0, 0, 1, 0));
    EXPECT_DOUBLE_EQ(statistics.StdDev, std::sqrt(12.5));
    EXPECT_EQ(build.rows.size(), 5u);
    EXPECT_EQ(build.captions.Above, "1");
    EXPECT_EQ(build.captions.Kurtosis, "3.152");
    EXPECT_EQ(build.captions.TotalReadings, "5");
    // The next round stores the same sample again and must not find this one.
    Execute(Sql("delete from JobReading"));
    Execute(Sql("delete from JobSample"));
  }
}

// With "L" the reading 10 is above the upper limit 9 and still not counted.
TEST_F(HistogramBuildTest, AOneSidedToleranceCountsOnlyAgainstItsOwnLimit) {
  const JobFixture lower_only = SkewedSample("L");
  Build(lower_only.key());
  EXPECT_EQ(statistics.BelowLSLCount, 1);
  EXPECT_EQ(statistics.AboveUSLCount, 0);
}

// The second parameter has two readings of a sample of five, so no sample is complete. The
// tolerance bounds then shrink to the mean -2, although StdDev is taken from the readings
// themselves. Negative readings also show that the maximum does not start from zero. Of the seven
// classes, -3 falls in the first and -1 in the last.
TEST_F(HistogramBuildTest, ReadingsBeforeTheFirstSampleShowNothingOfThePreviousHistogram) {
  Build(SkewedSample("B").key());
  JobFixture open(ParameterKey{2, "Q"});
  open.Parameter({{"SampleSize", 5}, {"PrecisionInd", 2}}).OpenSample({-3, -1});
  Build(open.key());
  EXPECT_DOUBLE_EQ(statistics.Mean, -2);
  EXPECT_FLOAT_EQ(statistics.XMax, -1);
  EXPECT_FLOAT_EQ(statistics.XMin, -3);
  EXPECT_DOUBLE_EQ(statistics.LowerTol, -2);
  EXPECT_DOUBLE_EQ(statistics.UpperTol, -2);
  EXPECT_DOUBLE_EQ(statistics.Skewness, 0);
  EXPECT_DOUBLE_EQ(statistics.Kurtosis, 0);
  EXPECT_DOUBLE_EQ(statistics.StdDev, std::sqrt(2.0));
  // Both readings lie in the first class of width 2 / 7.
  EXPECT_THAT(statistics.ArrCntOfClsInterval, ElementsAre(1, 0, 0, 0, 0, 0, 1, 0));
}

TEST_F(HistogramBuildTest, AParameterWithoutReadingsClearsTheSpreadAndTheBars) {
  Build(SkewedSample("B").key());
  JobFixture empty(ParameterKey{2, "Q"});
  const HistogramBuild build = Build(empty.key());
  EXPECT_TRUE(build.rows.empty());
  EXPECT_DOUBLE_EQ(statistics.Mean, 0);
  EXPECT_DOUBLE_EQ(statistics.StdDev, 0);
  EXPECT_DOUBLE_EQ(statistics.CalculatedStdDev, 0);
  EXPECT_FLOAT_EQ(statistics.ClassWidth, 0);
  EXPECT_THAT(statistics.ArrCntOfClsInterval, testing::Each(0.0F));
  EXPECT_FALSE(build.captions.Above);  // The panel keeps its captions.
}

TEST_F(HistogramBuildTest, TheWindowTakesTheLastSamplesAndItsOpenReadings) {
  JobFixture job;
  job.Parameter({{"SampleSize", 2}, {"CpkPpkLastSamples", 2}})
      .Readings({20, 21, 10, 11, 12, 13, 14});
  const ParameterKey key = job.key();
  // Samples of two: 20 and 21 form sample 1 and fall outside the window, and 14 is the open
  // reading. It counts for XMax but not for the mean, (10 + 11 + 12 + 13) / 4 = 11.5.
  const HistogramBuild build = Build(key, ReadStoredReadings(key).LastSamples(2));
  // Samples 2 and 3 and the one reading of sample 4.
  EXPECT_EQ(statistics.NoOfReadings, 5);
  ASSERT_EQ(build.rows.size(), 5u);
  EXPECT_EQ(build.rows.front().SampleNo, 3);
  EXPECT_DOUBLE_EQ(statistics.Mean, 11.5);  // Over the complete samples in the window.
  EXPECT_FLOAT_EQ(statistics.XMax, 14);
  EXPECT_FLOAT_EQ(statistics.XMin, 10);
}

TEST(HistogramClassesTest, EqualReadingsFallIntoOneClassByTheirSinglePrecisionBound) {
  // 10.5 is exact in single precision and lands on every bound; 10.1 rounds up, so it lies below
  // its own bound; 10.2 rounds down.
  const std::vector<std::pair<double, int>> cases = {{10.5, 6}, {10.1, 0}, {10.2, 6}};
  // Equal readings have a range of 0, so the bounds coincide and the three land together, in the
  // first class or the seventh.
  for (const auto& [reading, expected_class] : cases) {
    ParameterRecord parameter{.SampleSize = 3, .PrecisionInd = 2};
    StoredReadings stored;
    for (int i = 0; i < 3; ++i) {
      parameter.Readings.emplace_back(reading);
      stored.readings.push_back({1, reading, true, true});
    }
    stored.samples.push_back({1, 0.0});
    HistogramStatistics statistics;
    AppendRstDetailHist(statistics, parameter, stored, std::nullopt);
    std::vector<float> expected(8, 0);
    expected[expected_class] = 3;
    EXPECT_EQ(statistics.ArrCntOfClsInterval, expected) << reading;
  }
}

TEST(HistogramWindowTest, AWindowOfMoreReadingsThanLoadedTakesThoseLoaded) {
  ParameterRecord parameter{.SampleSize = 2, .PrecisionInd = 1, .CpkPpkLastSamples = 2};
  parameter.Readings = {1.0, 3.0};
  parameter.SampleNos = {2, 2};
  StoredReadings stored;
  for (const int sample_no : {1, 1, 2, 2}) stored.readings.push_back({sample_no, 2.0, true, true});
  stored.samples = {{1, 0.0}, {2, 0.0}};
  HistogramStatistics statistics;
  // The window spans samples 1 and 2, four stored readings, but the parameter holds only the two
  // of sample 2, so the count stops at 2.
  const HistogramBuild build =
      AppendRstDetailHist(statistics, parameter, stored, stored.LastSamples(2));
  EXPECT_EQ(statistics.NoOfReadings, 2);
  EXPECT_EQ(build.rows.size(), 2u);
}

}  // namespace
}  // namespace spc
