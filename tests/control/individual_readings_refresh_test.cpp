#include "control/individual_readings_refresh.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::Optional;

class IndividualReadingsRefreshTest : public DatabaseTest {
 protected:
  JobFixture job;
};

TEST_F(IndividualReadingsRefreshTest, TheLastSlotEndsWithTheSamplesLastStoredReading) {
  job.Sample({10, 11, 12}).OpenSample({13});
  ParameterRecord parameter = LoadJobData(1, "P", false).Jobs.at(0).Parameters.at(0);
  // A reading stored since the load, and one that is homogenised.
  Execute(
      Sql("insert into JobReading (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
          "Reading, ReadingDate, ReadingTime, HomogenizationInd) values "
          "(1, 'P', 2, 2, 14.5, '2026-03-04', '09:30:00 AM', 'N'), "
          "(1, 'P', 2, 3, 99, '2026-03-04', '09:31:00 AM', 'Y')"));
  UpdateXChartReading(parameter, {1, " P ", false}, 2);
  EXPECT_THAT(parameter.Readings,
              ElementsAre(Optional(10.0), Optional(11.0), Optional(12.0), Optional(14.5)));
  EXPECT_EQ(parameter.ReadingDates.back(), QDate(2026, 3, 4));
  EXPECT_EQ(parameter.ReadingTimes.back(), QTime(9, 30));

  UpdateXChartReading(parameter, {1, "P", false}, 3);  // No reading stored: nothing changes.
  EXPECT_THAT(parameter.Readings.back(), Optional(14.5));
}

TEST_F(IndividualReadingsRefreshTest, AParameterWithoutLoadedReadingsHasNoSlotToWrite) {
  job.OpenSample({13});
  ParameterRecord parameter;
  EXPECT_THROW(UpdateXChartReading(parameter, job.key(), 1), Error);
}

}  // namespace
}  // namespace spc
