#include <initializer_list>
#include <stdexcept>

#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_fetch.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using EngineFetchTest = DatabaseTest;

// The statistics of the samples that the engine fetches for the period.
FetchStatistics FetchedIn(const ReportWindow& period) {
  Globals().ChartDataSource = "SEARCH";
  SetReportWindow(period);
  clsGeneralWeb engine;
  HoldFixtureJob(engine, "STATION1");
  engine.FetchDataForChartForParameter(3, "HIST", "P");
  SetReportWindow({});
  if (engine.LastChartFetch() == nullptr) throw std::runtime_error("nothing fetched");
  return engine.LastChartFetch()->statistics;
}

// A sample of three equal readings for each stored text, taken at `at` on the 5th, whose `column`
// then holds the text as another writer spelled it.
struct Spelled {
  const char* text;
  double reading;
};

void StoreSpelled(SqlName column, QTime at, std::initializer_list<Spelled> stored) {
  JobFixture job;
  for (const Spelled& sample : stored) {
    job.At({QDate(2026, 3, 5), at}).Sample({sample.reading, sample.reading, sample.reading});
  }
  int sample_no = 0;
  for (const Spelled& sample : stored) {
    Execute(Sql("update JobSample set {} = {} where SampleNo = {}", column, QString(sample.text),
                ++sample_no));
  }
}

TEST_F(EngineFetchTest, TheEngineFetchesForTheJobKeysItHolds) {
  JobFixture().Sample({9, 10, 11}).Sample({10, 11, 12});
  Globals().ChartDataSource = "ON";
  clsGeneralWeb engine;
  HoldFixtureJob(engine, "STATION1");
  engine.FetchDataForChartForParameter(3, "HIST", "P");
  ASSERT_NE(engine.LastChartFetch(), nullptr);
  EXPECT_EQ(engine.LastChartFetch()->station, "STATION1");
  EXPECT_DOUBLE_EQ(engine.LastChartFetch()->statistics.XDoubleBar, 10.5);
  ASSERT_EQ(engine.State().capability_rows.size(), 3u);  // Two empty rows, then this one.
  EXPECT_EQ(engine.State().capability_rows[2].PartParaCode, "P");
  StateInHand(engine).capability_rows.push_back({"P", 7, 7, 7, 7});
  engine.SetParaDetails();
  EXPECT_EQ(engine.LastChartFetch()->statistics.CpValue, 7);
  engine.FetchDataForChartForParameter(3, "HIST", "OTHER");
  EXPECT_EQ(engine.LastChartFetch(), nullptr);
  // The database matches the code in any letter case.
  engine.FetchDataForChartForParameter(3, "HIST", "p");
  ASSERT_NE(engine.LastChartFetch(), nullptr);
  EXPECT_DOUBLE_EQ(engine.LastChartFetch()->statistics.XDoubleBar, 10.5);
}

// The period's afternoon takes every sample stored within it, however its writer spelled the time.
TEST_F(EngineFetchTest, APeriodTakesTheSamplesOfItsHoursInEveryStoredSpellingOfTheTime) {
  StoreSpelled("SampleTime", QTime(8, 0),
               {{"14:05:09", 1},
                {"2:05:09 PM", 2},
                {"13:00:00", 4},
                {"02:05:09 PM", 8},
                {"2:05:09 AM", 0},
                {"09:00:00 AM", 0},
                {"15:00:01", 0},
                {"", 0}});
  const FetchStatistics fetched =
      FetchedIn({QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(13, 0), QTime(15, 0)});
  EXPECT_EQ(fetched.NoOfSamples, 4);
  EXPECT_DOUBLE_EQ(fetched.XDoubleBar, 15.0 / 4);
}

// A period takes every sample dated within it, however its writer spelled the date.
TEST_F(EngineFetchTest, APeriodTakesTheSamplesOfItsDaysInEveryStoredSpellingOfTheDate) {
  StoreSpelled("SampleDate", QTime(12, 0),
               {{"2026-03-05", 1},
                {"3/5/2026", 2},
                {"2026/03/05", 4},
                {"3/4/2026", 0},
                {"2026/03/06", 0},
                {"", 0}});
  // From the afternoon of the 4th to the morning of the 6th: the whole 5th.
  const FetchStatistics fetched =
      FetchedIn({QDate(2026, 3, 4), QDate(2026, 3, 6), QTime(13, 0), QTime(11, 0)});
  EXPECT_EQ(fetched.NoOfSamples, 3);
  EXPECT_DOUBLE_EQ(fetched.XDoubleBar, 7.0 / 3);
}

}  // namespace
}  // namespace spc
