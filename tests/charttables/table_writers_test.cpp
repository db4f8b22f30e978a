/*
 * Runs whole fetches against the sandbox database and compares the header and detail rows they
 * leave. JobFixture first stores samples for job 1 and parameter "P"; the fetch then writes chart
 * 1 of station "MINE", which plain selects read back. The two tests of limit revisions go through
 * the engine instead, because the limits come from its state and display modes.
 */
#include "charttables/table_writers.h"

#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_data_fetch.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;

class TableWritersTest : public DatabaseTest {
 protected:
  TableWritersTest() { Globals().ChartDataSource = "ON"; }

  void Fetch(const QString& chart_code, FetchKind kind = FetchKind::kLive) {
    FetchRequest request{
        .kind = kind, .serial = 1, .chart_code = chart_code, .part_para_code = "P"};
    request.job = {1, "WO1", QDate(2026, 3, 1), "PART1", "TURN", "M1"};
    request.station = "MINE";
    FetchChartData(request, capability_);
  }

  std::vector<CapabilityRow> capability_;
};

// The third sample is homogenised, so its readings are missing from the detail: two samples of
// three readings give 6 rows. Its date still counts in the header, whose range runs to 3 March.
TEST_F(TableWritersTest, AHistogramOfTheChartFormLeavesOutHomogenisedSamplesWhateverTheChart) {
  JobFixture fixture;
  fixture.At({QDate(2026, 3, 1), QTime(8, 0)}).Sample({9, 10, 11});
  fixture.At({QDate(2026, 3, 2), QTime(8, 0)}).Sample({10, 11, 12});
  fixture.At({QDate(2026, 3, 3), QTime(8, 0)}).Sample({11, 12, 13}).Homogenise(3);
  for (const char* option_code : {"21211111", "11211111"}) {
    // Both passes write the same chart, so the tables are emptied first; otherwise rows of the
    // first option code could satisfy the checks of the second.
    Execute(Sql("delete from HistHeader"));
    Execute(Sql("delete from HistDetail"));
    fixture.Plan({{"Chart", option_code}});
    Fetch("HIST");
    EXPECT_THAT(RowsOf(Sql("select FromDate, ToDate from HistHeader")),
                ElementsAre("2026-03-01|2026-03-03"));
    EXPECT_EQ(QueryInt(Sql("select count(*) from HistDetail")), 6);
  }
}

TEST_F(TableWritersTest, AParetoChartFetchedTwiceKeepsOneHeaderAndOneSetOfBars) {
  JobFixture().Parameter({{"SampleSize", 2}}).Sample({10, 11});
  int sample_no = 0;
  // Ten actions in all: B has 5 of 10, which is 50 percent; A adds 30 and reaches 80; C adds 20
  // and reaches 100. The running sample number keeps the inserted rows distinct.
  for (const auto& [root_cause, count] : {std::pair{"B", 5}, {"A", 3}, {"C", 2}}) {
    for (int i = 0; i < count; ++i) {
      Execute(InsertInto(Sql("CorrectiveAction"), {{"JobSerialNo", 1},
                                                   {"PartParaCode", "P"},
                                                   {"SampleNo", ++sample_no},
                                                   {"Trend", 1},
                                                   {"RootCause", root_cause}}));
    }
  }
  // The second fetch has the same serial and station, so it must replace the first one's rows. If
  // it appended, there would be two headers and six bars.
  Fetch("PARET");
  Fetch("PARET");
  EXPECT_EQ(QueryInt(Sql("select count(*) from ParetoHeader")), 1);
  EXPECT_THAT(RowsOf(Sql("select RootCauseCode, NoofNonconformities, TotalPercent,"
                         " CumulativePercent from ParetoDetail order by CumulativePercent")),
              ElementsAre("B|5|50|50", "A|3|30|80", "C|2|20|100"));
}

// The header takes the stored Cpk of 1.2 and the stored limits 11 and 9 as they are, and a Cp
// stored as null comes out as 0.
TEST_F(TableWritersTest, AnArchivedXBarRChartHasTheStoredIndexAndLimitsAndItsCountedSamples) {
  JobFixture({1, "P", true})
      .Parameter({{"Cpk", 1.2},
                  {"Cp", std::nullopt},
                  {"UCLXBar", 11},
                  {"LCLXBar", 9},
                  {"RepetativeReCalc", "N"},
                  {"RecalcLimitAfterSamples", 0}})
      .Sample({9, 10, 11})
      .Sample({10, 11, 12})
      .Sample({11, 11, 11});
  // Renumbers samples 1, 2, 3 to 2, 3, 7, highest first. Starting with 1 to 2 would merge two
  // samples under one number, and the next update would move both. The gap shows that the detail
  // keeps the stored numbers and doesn't count from 1.
  for (const auto& [from, to] : {std::pair{3, 7}, {2, 3}, {1, 2}}) {
    Execute(Sql("update HistoryJobSample set SampleNo = {} where SampleNo = {}", to, from));
  }
  // Sample 3 is by now the fixture's second sample, which leaves 2 and 7 for the detail.
  Execute(Sql("update HistoryJobSample set HomogenizationInd = 'Y' where SampleNo = 3"));

  Fetch("XBarR", FetchKind::kHistory);

  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, UCLXBar, LCLXBar, HomogenizeInd from XBarRHeader")),
              ElementsAre("0|1.2|11|9|N"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from XBarRDetail order by SampleNo")),
              ElementsAre("2", "7"));
}

// The header gets the widest limits over the revisions, column by column: the larger of 12 and
// 11.5, the smaller of 8 and 8.5, the larger of 3 and 3.5, the smaller of 0.2 and 0.1. The X-bar
// pair thus comes from the first revision and the range pair from the second.
TEST_F(TableWritersTest, TheEngineShowingSeveralRevisionsHeadsTheXBarRChartWithTheirLimits) {
  JobFixture().Parameter({{"RepetativeReCalc", "Y"}}).Sample({9, 10, 11}).Sample({10, 11, 12});
  Execute(
      Sql("insert into ControlLimitsRevision (JobSerialNo, PartParaCode, FromSample, ToSample,"
          " UCLXBar, LCLXBar, UCLr, LCLr) values (1, 'P', 1, 1, 12, 8, 3, 0.2),"
          " (1, 'P', 2, 2, 11.5, 8.5, 3.5, 0.1)"));
  clsGeneralWeb engine;
  // The engine needs the job's keys and the station before it fetches, since the call below passes
  // only the serial, the chart and the parameter.
  HoldFixtureJob(engine, "MINE");
  StateInHand(engine).modes.DisplayMultipleControlLimits = true;

  engine.FetchDataForChartForParameter(1, "XBarR", "P");
  StateInHand(engine).layout.Chkprint = true;  // A printed chart keeps its own limits.
  engine.FetchDataForChartForParameter(2, "XBarR", "P");

  EXPECT_THAT(RowsOf(Sql("select ChartSerialNumber, UCLXBar, LCLXBar, UCLr, LCLr from XBarRHeader"
                         " order by ChartSerialNumber")),
              ElementsAre("1|12|8|3.5|0.1", "2|0|0|0|0"));
  EXPECT_EQ(engine.State().revisions.MaxUCLXBar, 12);
  EXPECT_EQ(engine.State().revisions.ToSampleNo, 2);
}

// A limit that none of the revisions on show has stays empty in the chart's header.
TEST_F(TableWritersTest, RevisionsWithoutALowerLimitLeaveItEmptyInTheHeader) {
  JobFixture().Parameter({{"RepetativeReCalc", "Y"}}).Sample({9, 10, 11}).Sample({10, 11, 12});
  // The insert names no lower limit columns, so both are null in each revision. A 0 in the header
  // would look like a real limit.
  Execute(
      Sql("insert into ControlLimitsRevision (JobSerialNo, PartParaCode, FromSample, ToSample,"
          " UCLXBar, UCLr) values (1, 'P', 1, 1, 12, 3), (1, 'P', 2, 2, 11.5, 3.5)"));
  clsGeneralWeb engine;
  HoldFixtureJob(engine, "MINE");
  StateInHand(engine).modes.DisplayMultipleControlLimits = true;

  engine.FetchDataForChartForParameter(1, "XBarR", "P");

  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr from XBarRHeader")),
              ElementsAre("12|NULL|3.5|NULL"));
  EXPECT_FALSE(engine.State().revisions.MinLCLXBar);
}

}  // namespace
}  // namespace spc
