// The chart form's drivers, each run through the engine on the fixture's job: a missing chart is
// fetched and drawn, a stored one drawn as it stands, and bad tables end in a message.
#include <gmock/gmock.h>

#include <QRectF>

#include <vector>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "engine/histogram_summary.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/screen_layout.h"
#include "transfer_fetch.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Driver = void (clsGeneralWeb::*)(int, const QString&, ChartCanvas&);

class StationChartDriversTest : public DatabaseTest {
 protected:
  StationChartDriversTest() {
    Globals().ChartDataSource = "ON";
    HoldFixtureJob(engine, "STATION1");
    StateInHand(engine).job.WorkOrderDate = "2026-03-01";
    SetScreenLayout(StateInHand(engine).layout);
  }

  void Draw(Driver driver, const QString& chart_code, int serial = 1) {
    StateInHand(engine).layout.CurrentChart = chart_code;
    (engine.*driver)(serial, "P", canvas);
  }

  int Count(const Sql& statement) { return QueryInt(statement); }

  // A trend's header of the fixture's job, as the trend fetch writes it.
  static void StoreTrendHeader() {
    Execute(
        Sql("insert into XHeader (ChartSerialNumber, StationNo, PartParaCode, PartNo, "
            "WorkOrderNo, MachineNo, ProcessCode, UOMDescription) values "
            "(1, 'STATION1', 'P', 'PART1', 'WO1', 'M1', 'TURN', 'Millimetre')"));
  }

  JobFixture job;
  clsGeneralWeb engine;
  RecordingCanvas canvas{12000, 9000};
};

struct DriverCase {
  Driver driver;
  const char* chart_code;
  SqlName header;
};

class EveryDriverTest : public StationChartDriversTest,
                        public testing::WithParamInterface<DriverCase> {};

TEST_P(EveryDriverTest, FetchesAMissingChartOnceAndDrawsItWithTheHeadersTexts) {
  job.Parameter({{"PrecisionInd", 2}, {"AbsNominalValue", 11.23456}});
  job.Sample({9, 10, 11}).Sample({10, 11, 12}).Sample({11, 12, 14}).Sample({8, 10, 11});
  // An earlier chart's part name must not stand beside the header's part.
  StateInHand(engine).station_header.PartName = "Flange";
  const DriverCase& chart = GetParam();
  Draw(chart.driver, chart.chart_code);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_EQ(Count(Sql("select count(*) from {} where StationNo = 'STATION1'", chart.header)), 1);
  const ChartEngineState& state = engine.State();
  EXPECT_EQ(state.station_header.PartName, "Shaft");
  EXPECT_EQ(state.station_header.PartParaDescription, "Diameter P");
  EXPECT_EQ(state.limits.PrecisionChart, 3);
  EXPECT_EQ(state.limits.Precision, 3);
  EXPECT_FALSE(canvas.calls().empty());
  // Drawn again from the stored tables, after the readings changed.
  Execute(Sql("delete from JobReading"));
  canvas.Forget();
  Draw(chart.driver, chart.chart_code);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_FALSE(canvas.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Charts, EveryDriverTest,
    testing::Values(DriverCase{&clsGeneralWeb::XCHT, "XCHT", "XHeader"},
                    DriverCase{&clsGeneralWeb::XMRCT, "XMRCT", "XMRHEADER"},
                    DriverCase{&clsGeneralWeb::MedianChart, "MEDN", "MedianHeader"},
                    DriverCase{&clsGeneralWeb::PreControl, "PRECT", "PCTHeader"},
                    DriverCase{&clsGeneralWeb::XbarR, "XBARR", "XBarRHeader"},
                    DriverCase{&clsGeneralWeb::XbarS, "XBARS", "XBarSHeader"},
                    DriverCase{&clsGeneralWeb::Hist, "HIST", "HistHeader"}));

TEST_F(StationChartDriversTest, TheXBarChartTakesTheHeadersValuesRoundedToThePrecision) {
  job.Parameter({{"PrecisionInd", 1}});
  job.Sample({9, 10, 11}).Sample({10, 11, 12});
  Draw(&clsGeneralWeb::XbarR, "XBARR");
  Execute(
      Sql("update XBarRHeader set UCLXBar = 12.3456, LCLXBar = 8.7654, UCLr = 4.444, "
          "XDoubleBar = 10.5555, RBar = 2.25, Cp = 1.23456, Pp = null"));
  StateInHand(engine).station_header.Pp = 7;
  Draw(&clsGeneralWeb::XbarR, "XBARR");
  const ChartEngineState& state = engine.State();
  EXPECT_EQ(state.limits.XDoubleBar, "10.56");
  EXPECT_EQ(state.results.RBarValue, "2.25");
  EXPECT_DOUBLE_EQ(state.station_header.Cp, 1.23);
  // The lower drawer scales from the header's own range limits.
  EXPECT_EQ(state.limits.UCLs, "4.444");
  EXPECT_EQ(state.limits.NoOfReadings, 6);
}

TEST_F(StationChartDriversTest, AfterAHomogenisationTheHeaderKeepsTheLimitsAsDrawn) {
  job.Parameter({{"PrecisionInd", 1}});
  job.Sample({9, 10, 11}).Sample({10, 11, 12});
  Draw(&clsGeneralWeb::XbarR, "XBARR");
  Execute(
      Sql("update XBarRHeader set UCLXBar = 12.3456, LCLXBar = 8.7654, UCLr = 4.444, LCLr = 0, "
          "XDoubleBar = 10.5555, RBar = 2.256"));
  ChartModes& modes = StateInHand(engine).modes;
  const auto header = [&] {
    return FirstRow(
        Sql("select UCLXBar, LCLXBar, UCLr, XDoubleBar, RBar, HomogenizeInd from "
            "XBarRHeader"));
  };
  // Drawing alone leaves the stored header as it is, even in the homogenisation view.
  modes.VisualHomo = true;
  Draw(&clsGeneralWeb::XbarR, "XBARR");
  EXPECT_DOUBLE_EQ((*header())[0].Number(), 12.3456);
  EXPECT_NE((*header())[5].Text(), "Y");
  modes.HomogenizationDone = true;
  Draw(&clsGeneralWeb::XbarR, "XBARR");
  EXPECT_FALSE(modes.HomogenizationDone);
  const Record stored = *header();
  EXPECT_DOUBLE_EQ(stored[0].Number(), 12.35);
  EXPECT_DOUBLE_EQ(stored[1].Number(), 8.77);
  EXPECT_DOUBLE_EQ(stored[2].Number(), 4.44);
  EXPECT_DOUBLE_EQ(stored[3].Number(), 10.56);
  EXPECT_DOUBLE_EQ(stored[4].Number(), 2.26);
  EXPECT_EQ(stored[5].Text(), "Y");
}

TEST_F(StationChartDriversTest, TheMedianChartListsItsParametersFiguresOnce) {
  job.Sample({9, 10, 11}).Sample({10, 11, 12});
  ChartEngineState& state = StateInHand(engine);
  state.results.SigmaRBarByD2 = 0.5;
  Draw(&clsGeneralWeb::MedianChart, "MEDN");
  ASSERT_EQ(state.OfflineStatsTable.size(), 2u);
  EXPECT_EQ(state.OfflineStatsTable[0].PartParaCode, "P");
  // The fetch's sigma of the ranges of 2, with d2 1.693 of samples of three.
  const double sigma = 2 / 1.693;
  EXPECT_NEAR(state.OfflineStatsTable[0].SigmaRBarByD2, sigma, 1e-12);
  EXPECT_TRUE(state.OfflineStatsTable[1].PartParaCode.isEmpty());
  // Listed once: drawn again, the parameter takes its sigma back.
  state.results.SigmaRBarByD2 = 9;
  Draw(&clsGeneralWeb::MedianChart, "MEDN");
  EXPECT_EQ(state.OfflineStatsTable.size(), 2u);
  EXPECT_NEAR(state.results.SigmaRBarByD2, sigma, 1e-12);
  // Drawn from the stored tables, it is listed with the mean of its medians, not another
  // parameter's centre.
  state.OfflineStatsTable.clear();
  state.limits.XDoubleBar = "99";
  Draw(&clsGeneralWeb::MedianChart, "MEDN");
  ASSERT_EQ(state.OfflineStatsTable.size(), 2u);
  EXPECT_DOUBLE_EQ(state.OfflineStatsTable[0].XDoubleBar, 10.5);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// The X chart's page prints the deviation of its own readings, whatever an earlier chart left,
// and both charts of single readings list their parameter in the offline form's table, where the
// form updates it afterwards.
TEST_F(StationChartDriversTest, TheChartsOfReadingsListTheirParameterWithItsDeviation) {
  job.Sample({10, 12, 14});
  ChartEngineState& state = StateInHand(engine);
  for (const auto& [driver, code] :
       {std::pair{&clsGeneralWeb::XCHT, "XCHT"}, std::pair{&clsGeneralWeb::XMRCT, "XMRCT"}}) {
    SCOPED_TRACE(code);
    state.OfflineStatsTable.clear();
    state.limits.StdDev = 77;
    canvas.Forget();
    Draw(driver, code);
    ASSERT_EQ(state.OfflineStatsTable.size(), 2u);
    EXPECT_EQ(state.OfflineStatsTable[0].PartParaCode, "P");
    EXPECT_DOUBLE_EQ(state.OfflineStatsTable[0].StdDevValue, 2);
    EXPECT_DOUBLE_EQ(state.limits.StdDev, 2);
    engine.OfflineDeleteUpdateArray("N", true);
    EXPECT_THAT(dialogs.Texts(), IsEmpty());
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }
  // Drawn again from the stored tables.
  state.limits.StdDev = 77;
  canvas.Forget();
  Draw(&clsGeneralWeb::XCHT, "XCHT");
  EXPECT_THAT(canvas.Texts(), testing::Contains("S SQRT : 2.000"));
}

TEST_F(StationChartDriversTest, ARevisionDisplayWithoutARevisionDrawsTheHeadersLimits) {
  job.Sample({9, 10, 11}).Sample({10, 11, 12});
  ChartEngineState& state = StateInHand(engine);
  state.modes.DisplayMultipleControlLimits = true;
  state.revisions.ToSampleNo = 2;
  state.revisions.MultipleCntrLimtsSampleToDisplay = 25;
  Draw(&clsGeneralWeb::XbarR, "XBARR");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_EQ(state.limits.NoOfReadings, 6);
  EXPECT_TRUE(state.modes.DisplayMultipleControlLimits);
}

TEST_F(StationChartDriversTest, AChartWithoutPointsIsClearedOnThisStationAlone) {
  job.Sample({9, 10, 11}).Sample({10, 11, 12});
  Execute(
      Sql("insert into XHeader (ChartSerialNumber, StationNo, PartParaCode) values "
          "(1, 'OTHER', 'P'), (1, 'STATION1', 'P')"));
  Execute(Sql("insert into XDetail (ChartSerialNumber, StationNo, XValue) values (1, 'OTHER', 5)"));
  Draw(&clsGeneralWeb::XCHT, "XCHT");
  EXPECT_EQ(Count(Sql("select count(*) from XDetail where StationNo = 'OTHER'")), 1);
  EXPECT_EQ(Count(Sql("select count(*) from XHeader where StationNo = 'OTHER'")), 1);
  // This station's empty header went, and the fetch wrote the chart afresh.
  EXPECT_EQ(Count(Sql("select count(*) from XDetail where StationNo = 'STATION1'")), 6);
}

TEST_F(StationChartDriversTest, ACpTrendOfAnUpperLimitAloneIsRefused) {
  job.Parameter({{"OneSidedInd", "U"}});
  StoreTrendHeader();
  Execute(
      Sql("insert into XDetail (ChartSerialNumber, StationNo, XValue, CpkValue) values "
          "(1, 'STATION1', 1.5, 1.2), (1, 'STATION1', 1.7, 1.4)"));
  Draw(&clsGeneralWeb::XCHT, "CP");
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("No Cp/Pp trend available for Parameter as Single sided [Upper] , , P"));
  EXPECT_TRUE(canvas.calls().empty());
  dialogs.shown.clear();
  Draw(&clsGeneralWeb::XCHT, "CPK");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  // The scale runs over the plotted indices; both one-sided indicators are this parameter's.
  EXPECT_DOUBLE_EQ(engine.State().upper_scale.ucl(), 1.4);
  EXPECT_DOUBLE_EQ(engine.State().upper_scale.lcl(), 1.2);
  EXPECT_EQ(engine.State().limits.OneSideIndForChart, "U");
}

// A history transfer leaves its tag behind; a live job's trend is still read from the live tables.
TEST_F(StationChartDriversTest, ALiveTrendAfterAHistoryTransferReadsTheLiveTables) {
  job.Sample({9, 10, 11}).Sample({10, 12, 14});
  Globals().ChartDataSource = "HISTR";
  SetReportWindow({QDate(2026, 3, 1), QDate(2026, 3, 7), QTime(0, 0), QTime(23, 59, 59)});
  Draw(&clsGeneralWeb::XCHT, "CPK");
  SetReportWindow({});
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_EQ(Count(Sql("select count(*) from XDetail where StationNo = 'STATION1'")), 1);
}

TEST_F(StationChartDriversTest, ATrendWithoutPointsSaysSoAndDrawsNothing) {
  StoreTrendHeader();
  Execute(
      Sql("insert into XDetail (ChartSerialNumber, StationNo, XValue) values "
          "(1, 'STATION1', null)"));
  Draw(&clsGeneralWeb::XCHT, "PPK");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("No reading taken for a parameter(s)"));
  EXPECT_TRUE(canvas.calls().empty());
}

// Indices that are all alike, as a trend of one week has, get a scale a tenth of the index either
// side of them, and at least three of the chart's thousandths; their markers stand inside the
// bands, on the centre row.
TEST_F(StationChartDriversTest, ATrendOfEqualIndicesShowsItsPointsInsideAScaleAboutThem) {
  struct Case {
    std::vector<double> indices;
    double ucl;
    double lcl;
  };
  const std::vector<Case> cases = {
      {{1.5}, 1.65, 1.35}, {{1.5, 1.5, 1.5}, 1.65, 1.35}, {{0, 0}, 0.003, -0.003}};
  StoreTrendHeader();
  for (const Case& c : cases) {
    // The control's own page has fourteen slots however few points it shows.
    for (const char* form_type : {"", "ControlChart"}) {
      SCOPED_TRACE(testing::Message()
                   << c.indices.size() << " x " << c.indices.front() << " " << form_type);
      Execute(Sql("delete from XDetail"));
      for (const double index : c.indices) {
        Execute(
            Sql("insert into XDetail (ChartSerialNumber, StationNo, CpkValue) values "
                "(1, 'STATION1', {})",
                index));
      }
      StateInHand(engine).job.FormType = form_type;
      canvas.Forget();
      Draw(&clsGeneralWeb::XCHT, "CPK");
      EXPECT_THAT(dialogs.Texts(), IsEmpty());
      EXPECT_NEAR(engine.State().upper_scale.ucl(), c.ucl, 1e-12);
      EXPECT_NEAR(engine.State().upper_scale.lcl(), c.lcl, 1e-12);
      QRectF bands;
      for (const BoxCall& box : canvas.Of<BoxCall>())
        bands |= QRectF(box.corner, box.opposite).normalized();
      const std::vector<CircleCall> markers = canvas.Of<CircleCall>();
      ASSERT_EQ(markers.size(), c.indices.size());
      for (const CircleCall& marker : markers) {
        // Of several, the first stands on the axis as always; a lone one stands clear of it.
        const double axis = bands.left() + (c.indices.size() == 1 ? marker.radius : 0);
        EXPECT_GE(marker.centre.x(), axis);
        EXPECT_LT(marker.centre.x(), bands.right());
        EXPECT_NEAR(marker.centre.y(), bands.center().y(), 1);
      }
    }
  }
}

struct MissingCase {
  Driver driver;
  const char* chart_code;
  const char* message;  // Empty: nothing is said.
};

class MissingChartTest : public StationChartDriversTest,
                         public testing::WithParamInterface<MissingCase> {};

// One reading fills no chart, and the other parameter's job tables hold nothing.
TEST_P(MissingChartTest, AChartTheFetchCannotFillEndsInItsMessage) {
  job.OpenSample({10});
  const MissingCase& chart = GetParam();
  Draw(chart.driver, chart.chart_code);
  if (*chart.message) {
    EXPECT_THAT(dialogs.Texts(), ElementsAre(chart.message));
  } else {
    EXPECT_THAT(dialogs.Texts(), IsEmpty());
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Charts, MissingChartTest,
    testing::Values(
        MissingCase{&clsGeneralWeb::XCHT, "XCHT", "No reading taken for a parameter(s)"},
        MissingCase{&clsGeneralWeb::XMRCT, "XMRCT", "No readings taken for the parameter(s)"},
        MissingCase{&clsGeneralWeb::MedianChart, "MEDN",
                    "No readings left to plot the chart for P"},
        MissingCase{&clsGeneralWeb::PreControl, "PRECT", ""},
        MissingCase{&clsGeneralWeb::XbarR, "XBARR", "No readings left to plot the chart for P"},
        MissingCase{&clsGeneralWeb::XbarS, "XBARS", "No Reading taken for a parameter"}));

TEST_F(StationChartDriversTest, AHeaderWithoutItsJobParameterDrawsNothing) {
  job.Sample({9, 10, 11}).Sample({10, 11, 12});
  Draw(&clsGeneralWeb::XbarS, "XBARS");
  Execute(Sql("update XBarSHeader set PartParaCode = 'GONE'"));
  canvas.Forget();
  dialogs.shown.clear();
  Draw(&clsGeneralWeb::XbarS, "XBARS", 1);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("No Reading taken for a parameter"));
}

}  // namespace
}  // namespace spc

namespace spc {
namespace {

TEST_F(StationChartDriversTest, TheHistogramWorksOutItsStatisticsFromTheStationsReadings) {
  job.Parameter({{"SampleSize", 5}, {"PrecisionInd", 1}, {"USLValue", 14}, {"LSLValue", 8}});
  job.Sample({9, 10, 10, 11, 15});
  Draw(&clsGeneralWeb::Hist, "HIST");
  const HistogramSummary& summary = engine.State().histogram_summary;
  EXPECT_DOUBLE_EQ(summary.StdDeviation, 2.34521);
  EXPECT_DOUBLE_EQ(summary.LowerTol, 3.96);
  EXPECT_DOUBLE_EQ(summary.UpperTol, 18.04);
  EXPECT_DOUBLE_EQ(summary.ClassWidth, 0.86);
  EXPECT_THAT(summary.ArrCntOfClsInterval, ElementsAre(1, 2, 1, 0, 0, 0, 1, 0));
  EXPECT_EQ(summary.OutOfToleranceCount, 1);
  EXPECT_EQ(summary.CapabilityMethod, "S");
  EXPECT_EQ(engine.State().limits.PrecisionChart, 2);
  // Drawn again from the stored readings, with the parameter's own statistics.
  engine.FetchDataForChartForParameter(2, "XBarR", "P");
  Execute(Sql("update HistDetail set Reading = 16 where Reading = 15"));
  Draw(&clsGeneralWeb::Hist, "HIST");
  EXPECT_EQ(engine.State().histogram_summary.OutOfToleranceCount, 1);
  EXPECT_DOUBLE_EQ(engine.State().histogram_summary.XMax.value_or(0), 16);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

}  // namespace
}  // namespace spc
