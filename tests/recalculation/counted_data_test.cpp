#include "recalculation/counted_data.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAreArray;

// As another system may leave them: sample 2 homogenised, sample 3 with a reading without a
// value, sample 4 with a blank mark, which says no, sample 5 with one reading homogenised alone,
// and an open sample. Samples 1, 3, 4 and 5 count, with the means 11, 13.5, 17 and 10.
class CountedDataTest : public DatabaseTest {
 protected:
  CountedDataTest() {
    job.Sample({10, 11, 12}).Sample({20, 21, 22}).Sample({13, 13.5, 14}).Sample({16, 17, 18});
    job.Sample({9, 10, 11}).OpenSample({15}).Homogenise(2);
    Execute(Sql("update JobReading set Reading = null where SampleNo = 3 and ReadingSerialNo = 2"));
    Execute(Sql("update JobSample set HomogenizationInd = ' ' where SampleNo = 4"));
    Execute(
        Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 5 and "
            "ReadingSerialNo = 3"));
  }

  JobFixture job;
};

TEST_F(CountedDataTest, TheReadingsThatCountLeaveOutWhatIsHomogenisedOrMissing) {
  struct Case {
    CountedSamples samples;
    std::vector<double> readings;
  };
  for (const Case& c : {
           Case{{}, {10, 11, 12, 13, 14, 16, 17, 18, 9, 10}},
           Case{{.open = OpenSample::kCounted}, {10, 11, 12, 13, 14, 16, 17, 18, 9, 10, 15}},
           Case{{.open = OpenSample::kCounted, .first = 2}, {10, 11, 12, 13, 14}},
       }) {
    EXPECT_THAT(ReadingsThatCount(job.key(), c.samples), ElementsAreArray(c.readings));
  }
}

TEST_F(CountedDataTest, TheSumsTakeTheSamplesThatCount) {
  const SampleSums all = SumsThatCount(job.key());
  EXPECT_EQ(all.count, 4);
  EXPECT_DOUBLE_EQ(all.means, 51.5);
  const SampleSums first = SumsThatCount(job.key(), 2);
  EXPECT_EQ(first.count, 2);
  EXPECT_DOUBLE_EQ(first.means, 24.5);
}

// Of the ranges 2, 1, 2 and 2, the first made blank counts in neither the sum nor the count, and
// the second made 0 counts in both: 0 + 2 + 2 over three.
TEST_F(CountedDataTest, ABlankFigureIsMissingAndAZeroIsAFigure) {
  Execute(Sql("update JobSample set SampleRange = '' where SampleNo = 1"));
  Execute(Sql("update JobSample set SampleRange = 0 where SampleNo = 3"));
  const SampleSums all = SumsThatCount(job.key());
  EXPECT_EQ(all.count, 4);
  EXPECT_DOUBLE_EQ(all.ranges, 4);
  EXPECT_EQ(all.Figures().ranges, 3);
  EXPECT_EQ(all.Figures().means, 4);
}

}  // namespace
}  // namespace spc
