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

// The open sample 2 holds 13 and a row without a value after it. Since the load its first reading
// became 14.5, and a homogenised reading came after the row: 14.5 takes place 1, the row without a
// value stays empty.
TEST_F(IndividualReadingsRefreshTest, TheSamplesLastReadingTakesItsOwnPlace) {
  job.Sample({10, 11, 12}).OpenSample({13, 0});
  Execute(Sql("update JobReading set Reading = null where SampleNo = 2 and ReadingSerialNo = 2"));
  ParameterRecord parameter = LoadJobData(1, "P", false).Jobs.at(0).Parameters.at(0);
  Execute(
      Sql("update JobReading set Reading = 14.5, ReadingDate = '2026-03-04', "
          "ReadingTime = '09:30:00 AM' where SampleNo = 2 and ReadingSerialNo = 1"));
  Execute(
      Sql("insert into JobReading (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
          "Reading, ReadingDate, ReadingTime, HomogenizationInd) values "
          "(1, 'P', 2, 3, 99, '2026-03-04', '09:31:00 AM', 'Y')"));
  UpdateXChartReading(parameter, {1, " P ", false}, 2);
  EXPECT_THAT(parameter.Readings, ElementsAre(Optional(10.0), Optional(11.0), Optional(12.0),
                                              Optional(14.5), std::nullopt));
  EXPECT_EQ(parameter.ReadingDates[3], QDate(2026, 3, 4));
  EXPECT_EQ(parameter.ReadingTimes[3], QTime(9, 30));

  UpdateXChartReading(parameter, {1, "P", false}, 3);  // No reading stored: nothing changes.
  EXPECT_THAT(parameter.Readings[3], Optional(14.5));
}

TEST_F(IndividualReadingsRefreshTest, AParameterWithoutLoadedReadingsHasNoSlotToWrite) {
  job.OpenSample({13});
  ParameterRecord parameter;
  EXPECT_THROW(UpdateXChartReading(parameter, job.key(), 1), Error);
}

}  // namespace
}  // namespace spc
