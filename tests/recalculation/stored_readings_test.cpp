/*
 * Checks that the readings kept by a job load yield the same StoredReadings as a fresh read from
 * the database, so that either source can feed the statistics. It also checks that an attribute
 * chart's load keeps none, which leaves the caller to read them.
 */
#include "recalculation/stored_readings.h"

#include <gmock/gmock.h>

#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using StoredReadingsTest = DatabaseTest;

// Samples of two: sample 1 homogenised, sample 2 kept with its second reading homogenised on its
// own, and sample 3 open, without a sample row.
TEST_F(StoredReadingsTest, TheReadingsOfALoadCountAsThoseReadAgain) {
  JobFixture job;
  job.Parameter({{"SampleSize", 2}}).Sample({1, 2}).Sample({3, 4}).OpenSample({5}).Homogenise(1);
  // Homogenise marks a whole sample, so a single reading needs its own update.
  Execute(
      Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 2 and "
          "ReadingSerialNo = 2"));
  const LoadedJob load = LoadJobData(1, "P", false);
  ASSERT_TRUE(load.FirstReadings);
  EXPECT_THAT(load.Jobs.at(0).Parameters.at(0).Readings, ElementsAre(3.0, 5.0));

  // Both sources must give the same rows. The third field is the reading's own mark and the fourth
  // its sample's: 4.0 is out on its own while its sample still counts.
  for (const StoredReadings& stored :
       {ReadStoredReadings(job.key()), ReadStoredReadings(job.key(), *load.FirstReadings)}) {
    EXPECT_THAT(stored.readings,
                ElementsAre(FieldsAre(1, 1.0, false, false), FieldsAre(1, 2.0, false, false),
                            FieldsAre(2, 3.0, true, true), FieldsAre(2, 4.0, false, true),
                            FieldsAre(3, 5.0, true, false)));
    EXPECT_THAT(stored.SampleNos(), ElementsAre(2));
  }
}

TEST_F(StoredReadingsTest, AnAttributeLoadLeavesTheReadingsToBeRead) {
  JobFixture().Plan({{"Chart", "1122"}}).Sample({9.9, 10.0, 10.1});
  EXPECT_FALSE(LoadJobData(1, "P", false).FirstReadings);
}

}  // namespace
}  // namespace spc
