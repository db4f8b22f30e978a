/*
 * Drives FetchChartData for live, history and weekly requests and checks the statistics, readings
 * and source it hands to the table writers, and the capability rows it leaves with the caller.
 * Most tests pass Recorder as the writer lookup, which keeps each ChartFetch in Written instead of
 * filling tables; a few use the default writers and query the tables. The data tag in Globals()
 * steers a live fetch, so tests set it first, and a fetch may change it. WeekWindows, which splits
 * a period into weeks, is tested on its own at the end.
 */
#include "charttables/chart_data_fetch.h"

#include "shared/global_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// What the table writers were handed.
std::vector<ChartFetch>& Written() {
  // Static because the lambda of Recorder captures nothing. It outlives a test, so the fixture's
  // constructor empties it.
  static std::vector<ChartFetch> written;
  return written;
}

// Gives the same writer for any chart code, so whether anything is recorded depends on
// FetchChartData alone.
TableWriter Recorder(QStringView) {
  return [](ChartFetch& fetch) { Written().push_back(fetch); };
}

class ChartDataFetchTest : public DatabaseTest {
 protected:
  ChartDataFetchTest() { Written().clear(); }

  static FetchRequest Request(const QString& chart_code, FetchKind kind = FetchKind::kLive) {
    FetchRequest request;
    request.kind = kind;
    request.serial = 4;
    request.chart_code = chart_code;
    request.part_para_code = "P";
    request.job = {1, "WO1", QDate(2026, 3, 1), "PART1", "TURN", "M1"};
    request.station = "STATION1";
    return request;
  }

  std::optional<ChartFetch> Fetch(const FetchRequest& request) {
    return FetchChartData(request, capability, Recorder);
  }

  // Kept from one Fetch to the next within a test, which shows whether a later fetch replaces rows
  // or adds to them.
  std::vector<CapabilityRow> capability;
};

TEST_F(ChartDataFetchTest, XBarRLimitsAndIndicesOverTheWholeLiveJob) {
  Globals().ChartDataSource = "ON";
  // The upper range limit rests on this constant: 2.574 * 2 = 5.148.
  Execute(Sql("update StatsConstants set D4 = 2.574 where SampleSize = 3"));
  JobFixture()
      .Parameter({{"LSLValue", 4},
                  {"USLValue", 16},
                  {"RepetativeReCalc", "Y"},
                  {"RecalcLimitAfterSamples", 3},
                  {"CpkCalcFlag", "RBARBYD2"}})
      .Sample({9, 10, 11})
      .Sample({10, 11, 12})
      .Sample({11, 12, 13});
  ASSERT_TRUE(Fetch(Request("XBarR")));
  ASSERT_EQ(Written().size(), 1u);
  const ChartFetch& fetch = Written()[0];
  EXPECT_EQ(fetch.serial, 4);
  const FetchStatistics& statistics = fetch.statistics;
  // The sample averages 10, 11 and 12 give 11 and each range is 2, so the limits are 11 -+ 1.023 *
  // 2.
  EXPECT_DOUBLE_EQ(statistics.LCLXBarValue.value(), 8.954);
  EXPECT_DOUBLE_EQ(statistics.UCLXBarValue.value(), 13.046);
  EXPECT_DOUBLE_EQ(statistics.UCLr.value(), 5.148);
  // Sigma is R-bar / d2 = 2 / 1.693 = 1.1813 here: Cp is 12 / (6 * 1.1813) = 1.693 and Cpk is (16
  // - 11) / (3 * 1.1813) = 1.411.
  EXPECT_DOUBLE_EQ(statistics.CpValue, 1.693);
  EXPECT_DOUBLE_EQ(statistics.CpkValue, 1.411);
  // Pp and Ppk use the deviation of all nine readings, sqrt(12 / 8) = 1.2247: 12 / (6 * 1.2247) =
  // 1.633 and 5 / (3 * 1.2247) = 1.361.
  EXPECT_DOUBLE_EQ(statistics.PpValue, 1.633);
  EXPECT_DOUBLE_EQ(statistics.PpkValue, 1.361);
  ASSERT_EQ(capability.size(), 1u);
  EXPECT_EQ(capability[0].PartParaCode, "P");
  EXPECT_EQ(capability[0].Cpk, 1.411);
}

// Another system left one figure of sample 2 NULL: it counts in neither its sum nor its count.
// Sample 2 (13, 15, 17) has other figures than samples 1 and 3 (9, 10, 11 and 10, 11, 12), so that
// leaving any of them out shows: with every figure the averages are 12, 8 / 3 and 4 / 3.
TEST_F(ChartDataFetchTest, AFigureThatIsNotThereCountsInNeitherItsSumNorItsCount) {
  Globals().ChartDataSource = "ON";
  struct Case {
    SqlName column;
    double x_double_bar;
    double r_bar;
    double s_bar;  // To the parameter's three decimals.
  };
  KeepDatabase();
  for (const Case& c : {Case{"XBar", 10.5, 8.0 / 3, 1.333}, Case{"SampleRange", 12, 2, 1.333},
                        Case{"StdDeviation", 12, 8.0 / 3, 1}}) {
    SCOPED_TRACE(std::string(c.column.text()));
    // Each case builds the same job again, so the rows and the NULL of the case before must be
    // gone.
    RestoreDatabase();
    Written().clear();
    JobFixture().Sample({9, 10, 11}).Sample({13, 15, 17}).Sample({10, 11, 12});
    Execute(Sql("update JobSample set {} = null where SampleNo = 2", c.column));
    ASSERT_TRUE(Fetch(Request("XBarR")));
    ASSERT_EQ(Written().size(), 1u);
    const FetchStatistics& statistics = Written()[0].statistics;
    // Just the average of the emptied column moves. Without the XBar of sample 2 it is (10 + 11) /
    // 2 = 10.5, while the ranges still give (2 + 4 + 2) / 3.
    EXPECT_DOUBLE_EQ(statistics.XDoubleBar, c.x_double_bar);
    EXPECT_DOUBLE_EQ(statistics.RBarValue, c.r_bar);
    EXPECT_DOUBLE_EQ(statistics.SBarValue, c.s_bar);
  }
}

TEST_F(ChartDataFetchTest, ALaterFetchReplacesTheIndicesAndAttributeChartsRecordNone) {
  Globals().ChartDataSource = "ON";
  JobFixture fixture;
  fixture.Sample({9, 10, 11}).Sample({10, 11, 12});
  Fetch(Request("PCHT"));
  // The attribute chart reached its writer, as the three recorded fetches at the end show, but
  // left no capability row.
  EXPECT_TRUE(capability.empty());
  Fetch(Request("HIST"));
  // Copied out, because the next fetch replaces the row. The sample 6, 11, 16 widens the spread,
  // so Pp has to fall.
  const double first_pp = *capability.at(0).Pp;
  fixture.Sample({6, 11, 16});
  Fetch(Request("HIST"));
  ASSERT_EQ(capability.size(), 1u);
  EXPECT_LT(*capability[0].Pp, first_pp);
  EXPECT_EQ(Written().size(), 3u);
}

TEST_F(ChartDataFetchTest, OnlyTheParameterOfThePlansFullKeyIsFetched) {
  Globals().ChartDataSource = "ON";
  JobFixture().Sample({9, 10, 11});
  // The plan of another date of the same work order.
  Execute(
      Sql("insert into WoQapParameter (WorkOrderNo, WorkOrderDate, PartNo, ProcessCode,"
          " PartParaCode, Chart) values ('WO1', '2026-02-01', 'PART1', 'TURN', 'P', '1111')"));
  // Both plans share work order, part, process and parameter; the date alone separates them. If it
  // were left out of the match, the parameter could be fetched twice.
  Fetch(Request("PCHT"));
  EXPECT_EQ(Written().size(), 1u);
  Fetch(Request("XBARR"));  // Chart codes keep their letter case.
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(ChartDataFetchTest, ReadingChartsNeedTwoReadingsWhateverTheChartChoice) {
  Globals().ChartDataSource = "ON";
  JobFixture fixture;
  // With one reading to a sample, the first round has a single reading and the second has two.
  fixture.Plan({{"Chart", "11"}}).Parameter({{"SampleSize", 1}}).Sample({10});
  for (const char* code : {"XCHT", "XMRCT", "PARET", "PRECT"}) Fetch(Request(code));
  EXPECT_TRUE(Written().empty());
  fixture.Sample({11});
  for (const char* code : {"XCHT", "XMRCT", "PARET", "PRECT"}) Fetch(Request(code));
  ASSERT_EQ(Written().size(), 4u);
  EXPECT_EQ(Written()[0].readings.size(), 2u);
  EXPECT_EQ(Written()[0].readings[1].Reading, 11);
}

TEST_F(ChartDataFetchTest, AWindowedSourceTakesOnlyThePeriodsSamples) {
  Globals().ChartDataSource = "SEARCH";
  JobFixture fixture;
  fixture.At({QDate(2026, 3, 2), QTime(8, 0)}).Sample({9, 10, 11});
  fixture.At({QDate(2026, 3, 3), QTime(8, 0)}).Sample({20, 21, 22});
  FetchRequest request = Request("HIST");
  // The window covers 2 March alone. If the sample of the 3rd were let in, the average would be
  // 15.5 instead of 10.
  request.period = {QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(0, 0), QTime(23, 59, 59)};
  const std::optional<ChartFetch> fetch = Fetch(request);
  ASSERT_TRUE(fetch);
  EXPECT_EQ(fetch->statistics.NoOfSamples, 1);
  EXPECT_DOUBLE_EQ(fetch->statistics.XDoubleBar, 10);
  EXPECT_EQ(fetch->readings.size(), 3u);
  // A period without samples writes nothing.
  request.period.from_date = request.period.to_date = QDate(2026, 3, 4);
  Fetch(request);
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(ChartDataFetchTest, AHistoryFetchTakesTheStoredIndicesAndLimits) {
  // The third value puts the fixture's rows into the history tables, so a live fetch cannot find
  // this job.
  JobFixture fixture({1, "P", true});
  fixture
      .Parameter({{"Cp", std::nullopt},
                  {"Cpk", 1.2},
                  {"UCLXBar", 11},
                  {"LCLXBar", 9},
                  {"RecalcLimitAfterSamples", 0}})
      .Sample({9, 10, 11})
      .Sample({10, 10, 10})
      .Sample({11, 10, 9})
      .Homogenise(2);
  Globals().ChartDataSource = "ON";
  // The tag says ON, yet the request's kind decides: the history tables are read and the tag is
  // left at HISTR.
  ASSERT_TRUE(Fetch(Request("XBarR", FetchKind::kHistory)));
  ASSERT_EQ(Written().size(), 1u);
  const FetchStatistics& statistics = Written()[0].statistics;
  // A stored index that is NULL reads as 0. The limits 11 and 9 are taken as stored, not worked
  // out from the samples.
  EXPECT_EQ(statistics.CpValue, 0);
  EXPECT_EQ(statistics.CpkValue, 1.2);
  EXPECT_EQ(statistics.UCLXBarValue, 11);
  EXPECT_EQ(statistics.LCLXBarValue, 9);
  // Three samples are stored, but the homogenised sample 2 does not count.
  EXPECT_EQ(statistics.CountedSamples(), 2);
  EXPECT_TRUE(Written()[0].source.history);
  EXPECT_EQ(Globals().ChartDataSource, "HISTR");
  // A live fetch afterwards reads the live tables, which have no such job.
  EXPECT_FALSE(Fetch(Request("XBarR")));
  EXPECT_EQ(Globals().ChartDataSource, "");
}

// The live fetch wants a sample that counts; an archived job is copied whatever its samples are.
TEST_F(ChartDataFetchTest, AnArchivedJobWhoseOneSampleIsHomogenisedIsStillCopied) {
  JobFixture({1, "P", true}).Sample({9, 10, 11}).Homogenise(1);
  // The P chart's detail rows take their subgroup size from the reading itself.
  Execute(Sql("update HistoryJobReading set SubGroupSize = 50"));
  for (const char* code : {"PCHT", "XBarR"}) {
    // Without a third argument the default writers run and fill the tables that are counted below.
    FetchChartData(Request(code, FetchKind::kHistory), capability);
  }
  EXPECT_EQ(QueryInt(Sql("select count(*) from PHeader")), 1);
  EXPECT_EQ(QueryInt(Sql("select count(*) from PDetail")), 3);
  EXPECT_EQ(QueryInt(Sql("select count(*) from XBarRHeader")), 1);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// A value that the parameter lacks is written as lacking, never as 0.
TEST_F(ChartDataFetchTest, TheHeadersCopyAMissingStoredValueAsMissing) {
  Globals().ChartDataSource = "ON";
  JobFixture()
      .Parameter({{"SubGroupSize", std::nullopt},
                  {"UCLXBar", std::nullopt},
                  {"LCLXBar", std::nullopt},
                  {"UCLr", std::nullopt},
                  {"LCLr", std::nullopt},
                  {"RecalcLimitAfterSamples", 0}})
      .Sample({9, 10, 11})
      .Sample({10, 11, 12});
  for (const char* code : {"CCHT", "NPCHT", "XBarR"}) FetchChartData(Request(code), capability);
  // count(*) counts rows and count(column) only values that are not NULL, so 1|0 is one header
  // whose size is missing. A stored 0 would give 1|1.
  EXPECT_THAT(RowsOf(Sql("select count(*), count(SubgroupSize) from CHeader")),
              testing::ElementsAre("1|0"));
  EXPECT_THAT(RowsOf(Sql("select count(*), count(SubgroupSize) from NPHeader")),
              testing::ElementsAre("1|0"));
  EXPECT_THAT(RowsOf(Sql("select count(*), count(UCLXBar), count(LCLXBar), count(UCLr), "
                         "count(LCLr) from XBarRHeader")),
              testing::ElementsAre("1|0|0|0|0"));
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

// Another system may leave a parameter's type NULL or blank, and store the plan's date in another
// form: its page is drawn as a measured one's.
TEST_F(ChartDataFetchTest, AParameterWithoutATypeIsFetchedAsAMeasuredOne) {
  Globals().ChartDataSource = "ON";
  JobFixture().Plan({{"WorkOrderDate", "2026/03/01"}}).Sample({9, 10, 11}).Sample({10, 11, 12});
  for (const SqlValue& type : {SqlValue(std::nullopt), SqlValue("")}) {
    Execute(Update(Sql("JobParameter"), {{"PartParaType", type}}, Sql("JobSerialNo = 1")));
    // Both passes use the same job, so the record of the first has to go before the second is
    // counted.
    Written().clear();
    ASSERT_TRUE(Fetch(Request("XBarR")));
    ASSERT_EQ(Written().size(), 1u);
    EXPECT_EQ(Written()[0].statistics.CountedSamples(), 2);
    EXPECT_THAT(dialogs.Texts(), testing::IsEmpty());
  }
}

TEST_F(ChartDataFetchTest, AHistoryXChartTakesItsInitialLimitsFromTheArchivedRow) {
  JobFixture({1, "P", true})
      .Parameter({{"CLCalculateSpecifyInd", "S"},
                  {"UCLInitXbar", 10.2},
                  {"LCLInitXbar", 9.8},
                  {"CheckSpecLmtInd", std::nullopt}})
      .Sample({9, 10, 11});
  ASSERT_TRUE(Fetch(Request("XCHT", FetchKind::kHistory)));
  ASSERT_EQ(Written().size(), 1u);
  // The initial limits come through as stored, and the NULL in CheckSpecLmtInd does not stop the
  // fetch.
  EXPECT_EQ(Written()[0].statistics.UCLXBarValue, 10.2);
  EXPECT_EQ(Written()[0].statistics.LCLXBarValue, 9.8);
}

TEST_F(ChartDataFetchTest, ATrendFetchWorksWeekByWeek) {
  Globals().ChartDataSource = "SEARCH";
  JobFixture fixture;
  fixture.At({QDate(2026, 3, 4), QTime(8, 0)}).Sample({9, 10, 11});
  fixture.At({QDate(2026, 3, 11), QTime(8, 0)}).Sample({10, 12, 14});
  fixture.At({QDate(2026, 3, 18), QTime(8, 0)}).Sample({11, 11, 11});
  FetchRequest request = Request("CPK", FetchKind::kWeekly);
  request.period = {QDate(2026, 3, 1), QDate(2026, 3, 21), QTime(0, 0), QTime(23, 59, 59)};
  Fetch(request);
  ASSERT_EQ(Written().size(), 3u);
  // The windows start on 1, 8 and 15 March and each sample lies in just one of them, so each write
  // sees one sample of three readings.
  for (int week = 0; week < 3; ++week) {
    EXPECT_EQ(Written()[week].statistics.NoOfSamples, 1) << week;
    EXPECT_EQ(Written()[week].readings.size(), 3u) << week;
    EXPECT_EQ(Written()[week].source.window->from_date, QDate(2026, 3, 1 + 7 * week)) << week;
  }
  // Week two stands alone: 10, 12 and 14 average 12 with a range of 4, and nothing of week one is
  // carried over.
  EXPECT_DOUBLE_EQ(Written()[1].statistics.XDoubleBar, 12);
  EXPECT_DOUBLE_EQ(Written()[1].statistics.RBarValue, 4);
  // Three weeks leave one row, as each week's indices replace those of the week before.
  EXPECT_EQ(capability.size(), 1u);
}

TEST(WeekWindowsTest, SevenDaysFromTheFirstTheLastEndingOnThePeriodsEnd) {
  struct Case {
    int last_day;  // Of March, from the 10th.
    std::vector<std::pair<int, int>> weeks;
  };
  // Full weeks end on their seventh day and the last window is cut at the period's end, so an end
  // on the 24th gives 10 to 16, 17 to 23 and the single day 24. An end up to seven days before the
  // start still gives one window, which runs backwards; at eight days there is none.
  const Case cases[] = {
      {16, {{10, 16}}},
      {17, {{10, 16}, {17, 17}}},
      {24, {{10, 16}, {17, 23}, {24, 24}}},
      {10, {{10, 10}}},
      {3, {{10, 3}}},  // Seven days back.
      {2, {}},         // Eight days back.
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> weeks;
    for (const TimeWindow& week :
         WeekWindows({QDate(2026, 3, 10), QDate(2026, 3, c.last_day), QTime(8, 0), QTime(17, 0)})) {
      weeks.emplace_back(week.from_date.day(), week.to_date.day());
      // The period's end time goes to every window, the full weeks included, and not just to the
      // last.
      EXPECT_EQ(week.to_time, QTime(17, 0));
    }
    EXPECT_EQ(weeks, c.weeks) << c.last_day;
  }
}

}  // namespace
}  // namespace spc
