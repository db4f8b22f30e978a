/*
 * Checks how a loaded parameter becomes the rows of a chart. The fixture stores readings, Load
 * reads them back as a parameter, and the functions under test turn that into points; some also
 * take the count of stored readings, which limits the rows that get full data.
 */
#include "control/chart_recordset.h"

#include <gmock/gmock.h>

#include "shared/global_settings.h"
#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class ChartRecordsetTest : public DatabaseTest {
 protected:
  // at() throws when the load brings no job or parameter, so the test fails there instead of
  // reading past the end.
  ParameterRecord Load() { return LoadJobData(1, "P", false).Jobs.at(0).Parameters.at(0); }
  int Stored() { return StoredReadingCount(ReadStoredReadings(job.key())); }

  JobFixture job;
};

struct Point {
  int sample_no;
  double value;
  std::optional<double> lower;
};

// A failed ASSERT ends this helper alone; the calling test goes on with its next line.
void ExpectPoints(const ChartRecords& rows, const std::vector<Point>& points) {
  ASSERT_EQ(rows.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(rows[i].SampleNo, points[i].sample_no) << i;
    EXPECT_DOUBLE_EQ(*rows[i].upper, points[i].value) << i;
    ASSERT_EQ(rows[i].lower.has_value(), points[i].lower.has_value()) << i;
    if (points[i].lower) {
      EXPECT_NEAR(*rows[i].lower, *points[i].lower, 1e-12) << i;
    }
  }
}

TEST_F(ChartRecordsetTest, TheMovingRangeRowsCarryTheStoredReadings) {
  job.Parameter({{"SampleSize", 1}}).Readings({10.0, 10.4, 10.1});
  const ParameterRecord parameter = Load();
  const ChartRecords rows = AppendRstDetail(parameter, Stored());
  ExpectPoints(rows, {{1, 10.0, 0}, {2, 10.4, 0.4}, {3, 10.1, 0.3}});
  EXPECT_EQ(rows[2].SampleNo1, 3);
  EXPECT_EQ(rows[2].ReadingSerialNo, 1);
  EXPECT_EQ(rows[2].date, QDate(2026, 3, 2));

  // A row beyond the readings that the database holds has no range and no identity.
  const ChartRecords beyond = AppendRstDetail(parameter, 2);
  EXPECT_FALSE(beyond[2].lower);
  EXPECT_EQ(beyond[2].SampleNo1, 0);
  EXPECT_TRUE(AppendRstDetail(ParameterRecord{}, 0).empty());
}

TEST_F(ChartRecordsetTest, MediansOnlyForCompleteSamplesByTheirOwnNumbers) {
  job.Parameter({{"SampleSize", 5}});
  for (int k = 0; k < 6; ++k) job.Sample({1.0 + k, 2.0 + k, 3.0 + k, 4.0 + k, 9.0 + k});
  job.Homogenise(3).OpenSample({1, 2, 3});
  const ChartRecords rows = AppendRstDetailForMedian(Load());
  // Sample k + 1 has the median 3 + k and the range (9 + k) - (1 + k) = 8. The homogenised sample
  // 3 and the open sample 7 give no row, and the others keep their numbers.
  ExpectPoints(rows, {{1, 3, 8}, {2, 4, 8}, {4, 6, 8}, {5, 7, 8}, {6, 8, 8}});
  EXPECT_EQ(rows[0].date, QDate(2026, 3, 2));
}

TEST_F(ChartRecordsetTest, IndividualsCarryTheirBatchNumbersWhenTheseAreLoaded) {
  // Set before Load, since the batch numbers are picked up while loading.
  Globals().ComponentNoo = true;
  job.Parameter({{"SampleSize", 2}}).Readings({10.0, 10.5, 11.0});
  Execute(Sql("update JobReading set BatchNo = 'C7'"));
  const IndividualRecords rows = AppendRstDetailForXChart(Load(), Stored());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].ReadingNo, 3);
  EXPECT_EQ(rows[2].value, 11.0);
  EXPECT_EQ(rows[2].SampleNo, 2);
  EXPECT_EQ(rows[2].BatchNo, "C7");

  // The pre-control chart numbers its records by reading and keeps their samples.
  const ChartRecords records = PreControlRecordsOf(rows);
  // At two readings to a sample, reading 3 is the first of sample 2.
  EXPECT_EQ(records[2].SampleNo, 3);
  EXPECT_EQ(records[2].SampleNo1, 2);
  EXPECT_EQ(records[2].ReadingSerialNo, 1);
}

}  // namespace
}  // namespace spc
