/*
 * Checks how a transfer fills CHARTINDEX, the list of charts to be drawn. Fixtures store a job
 * with its plan, Prepare copies the job's keys into the engine's state and sets rights and report
 * window, and the transfer then writes a row for each selected chart of a parameter that has data.
 * It replaces the rows of its own station and leaves those of others. Live and archived jobs have
 * separate transfers, and ChartDataSource tells which ran last.
 */
#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_index.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChartDataTransferTest : public DatabaseTest {
 protected:
  // The chart form's job 1 over 2 March, by a user who may make charts.
  void Prepare(const JobFixture& fixture) {
    Globals().JobSerialNo = fixture.key().job;
    ChartJob& job = StateInHand(engine).job;
    const JobHeader& header = fixture.header();
    job.WorkOrderNo = header.WorkOrderNo;
    job.WorkOrderDate = header.WorkOrderDate.toString(Qt::ISODate);
    job.PartNo = header.PartNo;
    job.ProcessCode = header.ProcessCode;
    job.MachineNo = header.MachineNo;
    // The ninth character is the right to make charts. It must be a capital R: a small r is
    // refused.
    StateInHand(engine).station_charts.UserRights = "YYYYYYYYR";
    SetReportWindow({QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(0, 0), QTime(23, 59)});
    // A row of this station's last preparation, and one of another station.
    WriteChartIndex({{"XBarR", 9, "OLD", "STATION1"}, {"XBarR", 9, "OLD", "STATION2"}});
  }

  // Orders by station and then by insertion, so the expected rows can be listed in the order in
  // which a transfer wrote them.
  static QStringList Index() {
    return RowsOf(
        Sql("select ChartType, ChartSerialNumber, PartParaDescription, StationNo "
            "from CHARTINDEX order by StationNo, rowid"));
  }

  clsGeneralWeb engine;
};

TEST_F(ChartDataTransferTest, IndexesTheSelectedChartsOfParametersWithSamplesInTheWindow) {
  JobFixture p({1, "P"});
  // Each position of the plan's Chart text stands for a chart, and only a 2 selects it. Here
  // positions 1 and 6 hold a 2, which gives XBarR and XMRCT; the 1s and 0s give nothing.
  p.Plan({{"Chart", "21100200"}}).Sample({9, 10, 11});
  JobFixture q({1, "Q"});
  // Q selects a chart as well, but its sample is of 3 March, a day after the window closes, so it
  // gets no row.
  q.Plan({{"Chart", "2"}}).At({QDate(2026, 3, 3), QTime(8, 0)}).Sample({9, 10, 11});
  Prepare(p);
  engine.TransferDataForChart();
  EXPECT_THAT(Index(),
              ElementsAre("XBarR|1|P|STATION1", "XMRCT|1|P|STATION1", "XBarR|9|OLD|STATION2"));
  EXPECT_FALSE(engine.State().modes.NoReadingTaken);
  EXPECT_EQ(Globals().ChartDataSource, "SEARCH");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// Another system may leave a parameter's type NULL or blank, and store the plan's date in another
// form: the parameter is measured, and its plan found.
TEST_F(ChartDataTransferTest, IndexesAParameterWithoutATypeAsAMeasuredOne) {
  JobFixture fixture;
  fixture.Plan({{"Chart", "21"}, {"WorkOrderDate", "2026/03/01"}}).Sample({9, 10, 11});
  for (const SqlValue& type : {SqlValue(std::nullopt), SqlValue(" ")}) {
    Execute(Update(Sql("JobParameter"), {{"PartParaType", type}}, Sql("JobSerialNo = 1")));
    Prepare(fixture);
    engine.TransferDataForChart();
    EXPECT_THAT(Index(), ElementsAre("XBarR|1|P|STATION1", "XBarR|9|OLD|STATION2"));
    EXPECT_THAT(dialogs.Texts(), IsEmpty());
    // Prepare writes its two old rows again in the next round, so the table has to start empty.
    Execute(Sql("delete from CHARTINDEX"));
  }
}

TEST_F(ChartDataTransferTest, RefusesAUserWithoutChartRights) {
  Prepare(JobFixture());
  // Has to follow Prepare, which sets the full rights.
  StateInHand(engine).station_charts.UserRights = "YYYYYYYYr";
  engine.TransferDataForChart();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("This operation is not applicable"));
  // Both old rows are still there: the refusal comes before this station's rows are cleared.
  EXPECT_EQ(Index().size(), 2);
}

TEST_F(ChartDataTransferTest, SaysWhyNothingCanBeCharted) {
  JobFixture fixture;
  Prepare(fixture);
  engine.TransferDataForChart();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("No readings taken for the parameter(s)"));
  EXPECT_TRUE(engine.State().modes.NoReadingTaken);

  // Position 7 alone holds a 2 and selects the Pareto chart. The job now has readings but no
  // corrective action, so a different message is due.
  fixture.Plan({{"Chart", "11111121"}}).Sample({9, 10, 11});
  // Flag and dialogs are reset by hand, so that the checks below speak for the second transfer
  // alone.
  StateInHand(engine).modes.NoReadingTaken = false;
  dialogs.shown.clear();
  engine.TransferDataForChart();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Pareto chart cannot be plotted. Corrective action "
                                           "not taken for the selected parameter"));
  EXPECT_FALSE(engine.State().modes.NoReadingTaken);
  // This station's old row is gone although nothing was charted.
  EXPECT_THAT(Index(), ElementsAre("XBarR|9|OLD|STATION2"));
}

TEST_F(ChartDataTransferTest, ChartsALiveJobFromTheLiveTablesAfterAHistoryTransfer) {
  JobFixture fixture;
  fixture.Plan({{"Chart", "2"}}).Sample({9, 10, 11});
  Prepare(fixture);
  // Left over from a history transfer. The live transfer must set the source itself, or it would
  // go on with the archive.
  Globals().ChartDataSource = "HISTR";
  StateInHand(engine).job.CallingFormForChart = "frmOther";
  engine.TransferDataForChart();
  EXPECT_EQ(Globals().ChartDataSource, "SEARCH");
  EXPECT_THAT(Index(), ElementsAre("XBarR|1|P|STATION1", "XBarR|9|OLD|STATION2"));
}

TEST_F(ChartDataTransferTest, IndexesAnArchivedJobWhole) {
  JobFixture variable({1, "P", true});
  // The sample of 5 January lies far outside the report window of 2 March and is still indexed,
  // because an archived job is taken whole.
  variable.Plan({{"Chart", "22"}}).At({QDate(2026, 1, 5), QTime(8, 0)}).Sample({9, 10, 11});
  JobFixture attribute({1, "A", true});
  attribute.Parameter({{"PartParaType", "A"}}).Plan({{"Chart", "2002"}}).Sample({1});
  Prepare(variable);
  Globals().ParameterCodes = "P";
  engine.TransferHistoryDataForChart();
  EXPECT_EQ(Globals().ChartDataSource, "HISTR");
  // The attribute has one reading: too few for its charts.
  EXPECT_THAT(Index(),
              ElementsAre("XBarR|1|P|STATION1", "XBarS|1|P|STATION1", "XBarR|9|OLD|STATION2"));
}

// A copy of the job's keys that another system left without a value keeps the job's own.
TEST_F(ChartDataTransferTest, AnArchivedParameterWithoutItsCopyOfAKeyKeepsTheJobs) {
  JobFixture variable({1, "P", true});
  variable.Plan({{"Chart", "2"}}).Sample({9, 10, 11});
  JobFixture other({1, "Q", true});
  other.Plan({{"Chart", "2"}}).Sample({9, 10, 11});
  Prepare(variable);
  for (const Sql& missing :
       {Sql("update HistoryJobParameter set WorkOrderNo = NULL, BatchNo = NULL where "
            "PartParaCode = 'P'"),
        Sql("update HistoryJobParameter set WorkOrderNo = ' ', BatchNo = ' ' where "
            "PartParaCode = 'P'")}) {
    Execute(missing);
    Globals().ParameterCodes = "P";
    // The second round finds the rows of the first. They are replaced and not added to, so Q is
    // still listed once.
    engine.TransferHistoryDataForChart();
    EXPECT_THAT(Index(), ElementsAre("XBarR|1|Q|STATION1", "XBarR|9|OLD|STATION2"));
  }
}

TEST_F(ChartDataTransferTest, IndexesAnArchivedFullInspectionByItsReadings) {
  // Two readings of a sample of five: no sample row is written yet.
  JobFixture inspected({1, "P", true});
  // Two of five readings leave the sample open. With full inspection the readings themselves
  // count, so position 5 of the plan still yields the XCHT row.
  inspected.Parameter({{"CentPercentInspInd", "Y"}, {"SampleSize", 5}})
      .Plan({{"Chart", "00002"}})
      .OpenSample({9, 10});
  Prepare(inspected);
  Globals().ParameterCodes = "P";
  engine.TransferHistoryDataForChart();
  EXPECT_THAT(Index(), ElementsAre("XCHT|1|P|STATION1", "XBarR|9|OLD|STATION2"));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

TEST_F(ChartDataTransferTest, FlushesTheNetworkStationOrTheOneTheCallerNamed) {
  WriteChartIndex({{"XBarR", 1, "P", "NET7"}, {"XBarR", 1, "P", "MINE"}});
  Globals().DovitNetwork = true;
  Globals().NetworkStationName = "NET7";
  // On a network the flush takes the network station's name, clears that station's rows and leaves
  // the name in the job's StationNo.
  engine.FlushTemporaryTables();
  EXPECT_EQ(engine.State().job.StationNo, "NET7");
  // With this chart set, the flush keeps the StationNo given by the caller. MINE is cleared too,
  // although the network name is still NET7, and the table ends empty.
  StateInHand(engine).layout.CurrentChart = "VARCHART";
  StateInHand(engine).job.StationNo = "MINE";
  engine.FlushTemporaryTables();
  EXPECT_THAT(Index(), IsEmpty());
}

}  // namespace
}  // namespace spc
