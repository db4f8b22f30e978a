// Every call a host can make of the control or of a chart engine, made while an action of either
// waits for the user: the action finishes for the job, user and settings it was begun with, writes
// nothing for another job, and the call takes effect once the action is over. Until then what the
// host reads back is the value in force, the one the action works with.
#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"
#include "control/point_readout.h"
#include "support/control_timers.h"
#include "support/engine_roads.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// What a host holds: the control on its form, and an engine of its own on job 1 / P with the
// outlier sample 3 clicked, whose homogenisation works the parameter out again.
struct Host {
  OcxControlChart chart;
  clsGeneralWeb engine;
  JobHeader header;  // Of job 1.
};

// Nothing that the public header names, looked up from a host's code, hands out the engine's
// state to write or writes the job parameter's indices at once: the host's way is ChangeState.
template <typename Engine>
constexpr bool kHostWritesState = requires(Engine& engine) {
  // The engine is a template parameter so that a name which cannot be found makes the requires
  // expression false. With clsGeneralWeb written out here, the same missing name would stop the
  // build instead of giving an answer to assert on.
  StateInHand(engine);
};
template <typename Engine>
constexpr bool kHostWritesIndices = requires(Engine& engine) {
  WriteIndicesInTurn(engine);
};
// Checked while compiling: if a header included here made either function reachable for the
// engine, this test would no longer build.
static_assert(!kHostWritesState<clsGeneralWeb> && !kHostWritesIndices<clsGeneralWeb>);

// Who waits for what: the calls of the control and of the host's engine wait for any action of the
// thread; the host's own number and the deletion flag, which it reads back, change at once.
enum class Waits { kForAnyAction, kNever };

// A call of the host and what shows that it took effect; nothing to see for a call that changes
// nothing in sight or answers only.
struct HostCall {
  const char* name;
  std::function<void(Host&)> call;
  // Asked twice for each call. During the action it must be false for a call that waits and true
  // for one that does not; after the timer has fired it must be true. It therefore has to be false
  // in the state that Start leaves, or a waiting call fails at once. Empty when there is nothing
  // to observe.
  std::function<bool(const Host&)> took_effect;
  // Rows that give no fourth value are taken as waiting, so a call that acts at once has to say
  // kNever.
  Waits waits = Waits::kForAnyAction;
};

// Hands the settings out as const, so a took_effect check can read them but not change them. The
// reference is to the live object, so each check sees the value of the moment.
const GlobalSettings& Settings() { return Globals(); }
const ChartJob& EngineJob(const Host& host) { return host.engine.State().job; }
// Reads what the page displays, not what the settings say, so it shows that the control has really
// loaded the parameter. The checks look at the end of the text, a space and the code.
QString ShownParameter(const Host& host) {
  return host.chart.findChild<QLabel*>("lblParameterBottom")->text();
}

// Each row is run against each waiting action, on a new host every time. A row with a check needs
// a value that differs from what Start sets up: SetWebdashboardFlag, for example, passes false
// because Start passes true. Where one row makes several calls, they have to take effect in the
// order in which they were made.
const HostCall kHostCalls[] = {
    {"SetJobSerialNo", [](Host& h) { h.chart.SetJobSerialNo(2); },
     [](const Host&) { return Settings().JobSerialNo == 2; }},
    {"SetConnString", [](Host& h) { h.chart.SetConnString("Provider=SQLite;Data Source=x.db"); },
     [](const Host&) { return Settings().ConnString.endsWith("x.db"); }},
    {"SetFilterCount", [](Host& h) { h.chart.SetFilterCount(5); },
     [](const Host&) { return Settings().FilterCount == 5; }},
    {"DisplayCheckBoxAngle", [](Host& h) { h.chart.DisplayCheckBoxAngle(); }, nullptr},
    {"SetVisibleAddDeleteMenu", [](Host& h) { h.chart.SetVisibleAddDeleteMenu(0); },
     [](const Host&) { return !Settings().VisibleAddDeleteMenu; }},
    {"SetParameterCodes", [](Host& h) { h.chart.SetParameterCodes("Q"); },
     [](const Host&) { return Settings().ParameterCodes == "Q"; }},
    {"SetAutomaticMode", [](Host& h) { h.chart.SetAutomaticMode(true); },
     [](const Host&) { return Settings().AutomaticMode; }},
    {"SetCallingForm", [](Host& h) { h.chart.SetCallingForm("frmChart"); },
     [](const Host&) { return Settings().CallingForm == "frmChart"; }},
    {"SetServer", [](Host& h) { h.chart.SetServer("SERVER2"); },
     [](const Host&) { return Settings().Server == "SERVER2"; }},
    {"SetDatabase after another job",
     [](Host& h) {
       // SetDatabase comes last because it is the call that loads the page; the label ends in Q
       // only if job and code have already taken effect when its turn comes.
       h.chart.SetJobSerialNo(2);
       h.chart.SetParameterCodes("Q");
       h.chart.SetDatabase("SQLITE");
     },
     [](const Host& h) { return ShownParameter(h).endsWith(" Q"); }},
    {"SumXRSDBar", [](Host& h) { EXPECT_FALSE(h.chart.SumXRSDBar(1, "P", 2).isEmpty()); }, nullptr},
    {"SetHistoryJob", [](Host& h) { h.chart.SetHistoryJob(true); },
     [](const Host&) { return Settings().HistoryJob; }},
    {"SetQuenbyCommonFile", [](Host& h) { h.chart.SetQuenbyCommonFile(true); },
     [](const Host&) { return Settings().QuenbyCommonFile; }},
    {"SetCalCtrlLimit", [](Host& h) { h.chart.SetCalCtrlLimit(true); },
     [](const Host&) { return Settings().CalCtrlLimit; }},
    {"SetOstrelMarn", [](Host& h) { h.chart.SetOstrelMarn(true); },
     [](const Host&) { return Settings().OstrelMarn; }},
    {"SetComponentNoo", [](Host& h) { h.chart.SetComponentNoo(true); },
     [](const Host&) { return Settings().ComponentNoo; }},
    {"SetDovitNetwork", [](Host& h) { h.chart.SetDovitNetwork(true); },
     [](const Host&) { return Settings().DovitNetwork; }},
    {"SetSelkirn", [](Host& h) { h.chart.SetSelkirn(true); },
     [](const Host&) { return Settings().Selkirn; }},
    {"SetVisibleButton", [](Host& h) { h.chart.SetVisibleButton(false); },
     [](const Host&) { return !Settings().VisibleButton; }},
    {"SetVarnholt", [](Host& h) { h.chart.SetVarnholt(true); },
     [](const Host&) { return Settings().Varnholt; }},
    {"DispalyConfig", [](Host& h) { h.chart.DispalyConfig(); }, nullptr},
    {"ProcessData", [](Host& h) { h.chart.ProcessData(); }, nullptr},
    {"ProcessDataGrid", [](Host& h) { h.chart.ProcessDataGrid(); }, nullptr},
    {"SetLoggedInUser", [](Host& h) { h.chart.SetLoggedInUser("BOB"); },
     [](const Host&) { return Settings().LoggedInUser == "BOB"; }},
    {"SetDeleteOperation", [](Host& h) { h.chart.SetDeleteOperation(true); },
     [](const Host& h) { return h.chart.DeleteOperation(); }, Waits::kNever},
    {"SetComponentNoFlag", [](Host& h) { h.chart.SetComponentNoFlag(true); },
     [](const Host&) { return Settings().ComponentNoo; }},
    {"NoOfParameter", [](Host& h) { EXPECT_EQ(h.chart.NoOfParameter(), 1); }, nullptr},
    {"AllowToEnteredForColumn", [](Host& h) { EXPECT_TRUE(h.chart.AllowToEnteredForColumn(0, 0)); },
     nullptr},
    {"ComponentNoAssigned", [](Host& h) { EXPECT_FALSE(h.chart.ComponentNoAssigned("1, 2")); },
     nullptr},
    {"SetWebdashboardFlag", [](Host& h) { h.chart.SetWebdashboardFlag(false); },
     [](const Host&) { return !Settings().WebdashboardFlag; }},
    {"SetDravikFlag", [](Host& h) { h.chart.SetDravikFlag(true); }, nullptr},
    {"SetPreCntrlChartApprvCnt", [](Host& h) { h.chart.SetPreCntrlChartApprvCnt(3); }, nullptr},
    {"SetLastMonthFlag", [](Host& h) { h.chart.SetLastMonthFlag(true); },
     [](const Host&) { return Settings().LastMonthFlag; }},
    {"SetForAutoScroll", [](Host& h) { h.chart.SetForAutoScroll(true); }, nullptr},
    {"SetForAutoScrollJobs", [](Host& h) { h.chart.SetForAutoScrollJobs("2;Q"); }, nullptr},
    {"SetFennickFlag", [](Host& h) { h.chart.SetFennickFlag(true); },
     [](const Host& h) { return !h.chart.findChild<QWidget*>("FraLogo")->isHidden(); }},
    {"SetControlLoad", [](Host& h) { h.chart.SetControlLoad(true); }, nullptr},
    {"SetWindowsUser", [](Host& h) { h.chart.SetWindowsUser("bob"); }, nullptr},
    {"SetRoleID", [](Host& h) { h.chart.SetRoleID("OPER"); },
     [](const Host&) { return Settings().RoleID == "OPER"; }},
    {"SetAttributiveChartPara", [](Host& h) { h.chart.SetAttributiveChartPara("Q"); },
     [](const Host&) { return Settings().ParameterCodes == "Q"; }},
    {"Seti_CheckPreviousTab", [](Host& h) { h.chart.Seti_CheckPreviousTab(7); },
     [](const Host& h) { return h.chart.i_CheckPreviousTab() == 7; }, Waits::kNever},
    // Their own mean 4 and deviation sqrt(12.5): 30 * 8.9216 / 24 - 8.
    {"CalculateKurtosis",
     [](Host& h) {
       // The readings lie -3, -2, -1, 0 and 6 from the mean. Their fourth powers 81 + 16 + 1 + 0 +
       // 1296 = 1394, divided by 12.5 squared = 156.25, give the 8.9216 above.
       std::vector<double> readings = {1, 2, 3, 4, 10};
       EXPECT_NEAR(h.chart.CalculateKurtosis(readings, 5), 3.152, 1e-12);
     },
     nullptr},
    {"ChartPageImage", [](Host& h) { h.chart.ChartPageImage("XBARR", QSize(600, 400)); }, nullptr},
    {"ChartPageReadoutAt",
     [](Host& h) {
       // Nothing is asserted about the text: the row only checks that asking in the middle of an
       // action neither raises an error nor changes what the action writes.
       QString readout;
       h.chart.ChartPageReadoutAt(QPoint(300, 200), {}, readout);
     },
     nullptr},
    {"ChartPageTrendSummaryAt",
     [](Host& h) {
       QString summary;
       h.chart.ChartPageTrendSummaryAt(QPoint(300, 200), 100, summary);
     },
     nullptr},
    {"WearTrendImage", [](Host& h) { h.chart.WearTrendImage("GAUGE1", "", QSize(600, 400)); },
     nullptr},
    {"PrintChartPage and PrintWearTrend",
     [](Host& h) {
       // The folder is declared before the printer and so destroyed after it, which lets the
       // printer finish with page.pdf before the directory is removed.
       const QTemporaryDir folder;
       QPrinter printer(QPrinter::HighResolution);
       printer.setOutputFormat(QPrinter::PdfFormat);
       printer.setOutputFileName(folder.filePath("page.pdf"));
       h.chart.PrintChartPage("XBARR", printer);
       h.chart.PrintWearTrend("GAUGE1", "", printer);
     },
     nullptr},
    {"CloseUserControl", [](Host& h) { EXPECT_FALSE(h.chart.CloseUserControl()); }, nullptr},
    {"the engine's SetJobSerialNo", [](Host& h) { h.engine.SetJobSerialNo(2); },
     [](const Host& h) { return EngineJob(h).JobSerialNo == 2; }},
    {"the engine's SetPartParaCode", [](Host& h) { h.engine.SetPartParaCode("Q"); },
     [](const Host& h) { return EngineJob(h).PartParaCode == "Q"; }},
    {"the engine's job 2 / Q",
     [](Host& h) {
       h.engine.SetJobSerialNo(2);
       h.engine.SetPartParaCode("Q");
     },
     [](const Host& h) {
       // Both values are needed: checking one alone would also pass if one of the two waiting
       // calls had replaced the other instead of following it.
       return EngineJob(h).JobSerialNo == 2 && EngineJob(h).PartParaCode == "Q";
     }},
    {"the thread's report window",
     [](Host&) { SetReportWindow({.FromDate = QDate(2026, 1, 5), .ToDate = QDate(2026, 1, 9)}); },
     [](const Host&) { return CurrentReportWindow().FromDate == QDate(2026, 1, 5); }},
    {"the engine's SetProcessDesc", [](Host& h) { h.engine.SetProcessDesc("MILL"); },
     [](const Host& h) { return EngineJob(h).ProcessCode == "MILL"; }},
    {"the engine's SetMachineDesc", [](Host& h) { h.engine.SetMachineDesc("M2"); },
     [](const Host& h) { return EngineJob(h).MachineNo == "M2"; }},
    {"the engine's SetPartNoFromChart", [](Host& h) { h.engine.SetPartNoFromChart("PART2"); },
     [](const Host& h) { return EngineJob(h).PartNo == "PART2"; }},
    {"the engine's SetWorkOrderNoFromChart",
     [](Host& h) { h.engine.SetWorkOrderNoFromChart("WO2"); },
     [](const Host& h) { return EngineJob(h).WorkOrderNo == "WO2"; }},
    {"the engine's SetBatchNoFromChart", [](Host& h) { h.engine.SetBatchNoFromChart("B2"); },
     [](const Host& h) { return EngineJob(h).BatchNo == "B2"; }},
    {"the engine's SetProcessCodeFromChart",
     [](Host& h) { h.engine.SetProcessCodeFromChart("GRIND"); },
     [](const Host& h) { return EngineJob(h).ProcessCode == "GRIND"; }},
    {"the engine's SetMachineNoFromChart", [](Host& h) { h.engine.SetMachineNoFromChart("M3"); },
     [](const Host& h) { return EngineJob(h).MachineNo == "M3"; }},
    {"the engine's SetUSLValue", [](Host& h) { h.engine.SetUSLValue(20); },
     [](const Host& h) { return h.engine.State().limits.USLValue == "20"; }},
    {"the engine's SetLSLvalue", [](Host& h) { h.engine.SetLSLvalue(1); },
     [](const Host& h) { return h.engine.State().limits.LSLvalue == "1"; }},
    {"the engine's SetUCLs", [](Host& h) { h.engine.SetUCLs(3); },
     [](const Host& h) { return h.engine.State().limits.UCLs == "3"; }},
    {"the engine's SetLCLs", [](Host& h) { h.engine.SetLCLs(0.5); },
     [](const Host& h) { return h.engine.State().limits.LCLs == "0.5"; }},
    {"the engine's SetXDoubleBar", [](Host& h) { h.engine.SetXDoubleBar(11); },
     [](const Host& h) { return h.engine.State().limits.XDoubleBar == "11"; }},
    {"the engine's SetIncrementValue", [](Host& h) { h.engine.SetIncrementValue(0.5F); },
     [](const Host& h) { return h.engine.State().histogram.IncrementValue == "0.5"; }},
    {"the engine's SetZoneColours", [](Host& h) { h.engine.SetZoneColours(1); }, nullptr},
    {"the engine's SetSettingJobStartDate",
     [](Host& h) { h.engine.SetSettingJobStartDate("2026-03-02"); }, nullptr},
    {"the engine's SetSettingJobStartTime",
     [](Host& h) { h.engine.SetSettingJobStartTime("06.00.00"); }, nullptr},
    {"the engine's SetSettingForm", [](Host& h) { h.engine.SetSettingForm("Chart"); }, nullptr},
    {"the engine's SetInstrument", [](Host& h) { h.engine.SetInstrument("GAUGE2"); },
     [](const Host& h) { return h.engine.State().Instrument == "GAUGE2"; }},
    {"the engine's SetInstrumentDesc", [](Host& h) { h.engine.SetInstrumentDesc("Bore gauge"); },
     [](const Host& h) { return h.engine.State().InstrumentDesc == "Bore gauge"; }},
    {"the engine's SetParaDetails", [](Host& h) { h.engine.SetParaDetails(); }, nullptr},
    // The refresh loads job 1 / P, and only then does the engine take job 2 for the thread.
    {"SetDatabase, then the engine's job 2",
     [](Host& h) {
       h.chart.SetDatabase("SQLITE");
       h.engine.SetJobSerialNo(2);
     },
     [](const Host& h) {
       // The page still shows P although the settings already name job 2, which tells the order:
       // had the engine's call run first, the refresh would have found job 2.
       return ShownParameter(h).endsWith(" P") && Settings().JobSerialNo == 2 &&
              EngineJob(h).JobSerialNo == 2;
     }},
    {"the engine's GetJobDetailsForChart", [](Host& h) { h.engine.GetJobDetailsForChart(); },
     nullptr},
    {"the engine's TransferDataForChart", [](Host& h) { h.engine.TransferDataForChart(); },
     nullptr},
    {"the engine's TransferHomogenizedValues",
     [](Host& h) { h.engine.TransferHomogenizedValues(); }, nullptr},
    // The state a host changes in place takes its turn as the Set members do.
    {"the engine's ChangeState of job 2 / Q",
     [](Host& h) {
       h.engine.ChangeState([](ChartEngineState& state) {
         // Job and code change inside one function, so they take their turn as a single step,
         // unlike the pair of Set calls above.
         state.job.JobSerialNo = 2;
         state.job.PartParaCode = "Q";
       });
     },
     [](const Host& h) {
       return EngineJob(h).JobSerialNo == 2 && EngineJob(h).PartParaCode == "Q";
     }},
    {"the engine's ChangeState of the recalculation",
     [](Host& h) {
       // Start switches this on, so false can only come from this call.
       h.engine.ChangeState([](ChartEngineState& state) { state.modes.RecalculateHomo = false; });
     },
     [](const Host& h) { return !h.engine.State().modes.RecalculateHomo; }},
    {"the engine's ChangeState of the capability",
     [](Host& h) {
       h.engine.ChangeState([](ChartEngineState& state) { state.capability.CpValue = 9; });
     },
     [](const Host& h) { return h.engine.Capability().CpValue == 9; }},
    {"AddJobs of job 2 / Q",
     [](Host& h) {
       TextTable details = {
           {"2", "06:00:00 AM", "3/2/2026", "WO1", "3/1/2026", "B1", "PART1", "TURN", "M1"}, {}};
       TextTable parameters = {{"2", "Q", "Diameter Q"}, {}};
       h.chart.AddJobs(details, parameters);
     },
     [](const Host& h) { return ShownParameter(h).endsWith(" Q"); }},
    {"HasChartPage", [](Host&) { EXPECT_TRUE(OcxControlChart::HasChartPage("XBARR")); }, nullptr},
    {"the engine's TransferHistoryDataForChart",
     [](Host& h) { h.engine.TransferHistoryDataForChart(); },
     [](const Host&) { return Settings().ChartDataSource == u"HISTR"; }},
    {"the engine's TransferHomogenValReCalc", [](Host& h) { h.engine.TransferHomogenValReCalc(); },
     nullptr},
    // The settings that find the job parameter are the host's, made just before.
    {"the engine's UpdateJob",
     [](Host& h) {
       h.engine.SetSettingJobStartDate(h.header.JobStartDate.toString(Qt::ISODate));
       h.engine.SetSettingJobStartTime(h.header.JobStartTime);
       h.engine.SetSettingForm("Chart");
       h.engine.UpdateJob();
     },
     nullptr},
    {"the engine's UpdateJobParaForChart", [](Host& h) { h.engine.UpdateJobParaForChart(); },
     nullptr},
    {"the engine's FlushTemporaryTables", [](Host& h) { h.engine.FlushTemporaryTables(); },
     [](const Host&) { return QueryInt(Sql("select count(*) from XBarRDetail")) == 0; }},
    {"the engine's FillChartIndex", [](Host& h) { h.engine.FillChartIndex(); }, nullptr},
    {"the engine's FetchParameterSettings",
     [](Host& h) { h.engine.FetchParameterSettings(2, "Q"); }, nullptr},
    // Over the last two of job 2's three samples, from the limits that the host hands in first.
    {"the engine's CalculateLastSampleNo",
     [](Host& h) {
       h.engine.SetUSLValue(11);
       h.engine.SetLSLvalue(9);
       h.engine.ChangeState([](ChartEngineState& state) {
         state.limits.OneSideInd = "B";
         state.limits.SampleSize = 3;
         state.limits.Precision = 2;
       });
       h.engine.CalculateLastSampleNo(2, "Q", 3, 2);
     },
     [](const Host& h) { return h.engine.GetMaxSampleNo() == "3"; }},
    {"the engine's revision look-ups",
     [](Host& h) {
       h.engine.GetRevisionLimitsForWindow("2", "Q");
       h.engine.GetRevisionLimitsForSample("2", "Q", 2);
       h.engine.GetRevisionLimitsForSampleRange("2", "Q", 1, 3);
     },
     nullptr},
    {"the engine's CanvasMouseDown",
     [](Host& h) { h.engine.CanvasMouseDown(0, 100, 100, "XBARR", "frmChart"); }, nullptr},
    // Answers from their own arguments, whatever job the control or the engine is on: job 2's
    // last sample (12, 12.5, 13) has the mean 12.5.
    {"the engine's look-ups",
     [](Host& h) {
       // The caller needs the answer at once, so it is checked inside the call, while the action
       // is still waiting.
       EXPECT_EQ(clsGeneralWeb::XBarValue(2, "Q"), 12.5);
       bool no_event = true;
       EXPECT_THAT(clsGeneralWeb::RetMachineEventSrNo(2, "Q", 3, 0, no_event, false), IsEmpty());
       EXPECT_FALSE(clsGeneralWeb::ChkToDispCorrActMenu(2, "Q", 3, "Avg", false));
       clsGeneralWeb::GetSampleOperator("JobReading", 2, "Q", 3);
       clsGeneralWeb::GetRefJobSrNo(2, "Q");
       clsGeneralWeb::GetCalculationMethod(2, "Q");
       clsGeneralWeb::GetFromToSampleForDeletion(2, "Q", 3);
       clsGeneralWeb::CheckSampleControlRevision("2", "Q", 3);
       h.engine.CheckrepetativeCalc("2", "Q");
     },
     nullptr},
    {"the engine's readbacks",
     [](Host& h) {
       h.engine.FindNoOfClasses(10);
       h.engine.DisplayTrendForm(h.header.WorkOrderNo, h.header.JobStartDate,
                                 h.header.WorkOrderDate, h.header.PartNo, h.header.ProcessCode,
                                 h.header.BatchNo, h.header.MachineNo, "P", h.header.JobStartTime,
                                 "Chart", 1, 3);
       h.engine.CanvasMouseMoveWeb(0, 100, 100, "P", "XBARR", "frmChart", {}, {}, 0, {});
     },
     nullptr},
    {"the engine's chart-data fetches",
     [](Host& h) {
       // A fetch fills the chart tables. Written leaves those out, so the rows it adds there do
       // not count as a disturbance of the action.
       h.engine.FetchDataForChartForParameter(1, "XBARR", "P");
       h.engine.FetchStatisticsForParameter(1, "XBARR", "P", false);
     },
     nullptr},
    {"the engine's drawings",
     [](Host& h) {
       RecordingCanvas canvas(12000, 9000);
       QString trend_summary;
       h.engine.XbarR(1, "P", canvas);
       h.engine.ShowHeaderWeb(canvas, trend_summary);
       h.engine.ShowDetailWeb(canvas);
       h.engine.Hist(1, "P", canvas);
     },
     nullptr},
    {"the engine's texts, pure figures and readbacks",
     [](Host& h) {
       RecordingCanvas canvas(12000, 9000);
       h.engine.VariableForFont(1, 1, 0, 0, 400, 0, false, true);
       h.engine.FontForOnOffLine(canvas, 10, 10, "10.5", 1, false, 0, 0);
       h.engine.Fonts(canvas, 10, 30, "P", false);
       h.engine.FontRight(canvas, 10, 50, "P", false);
       h.engine.VerticalFont(canvas, 10, 70, "P", false, 1);
       clsGeneralWeb::DecToString(10.25, 1);
       clsGeneralWeb::DefectPerMillion(std::nullopt, std::nullopt, 10, 1);
       clsGeneralWeb::ValidFloat("10.5");
       QString colour = "0000FF";
       clsGeneralWeb::Hex2Long(colour);
       h.engine.RaisedTrendCount();
       h.engine.GetCentPercentInspection();
       h.engine.PrecisionInd();
       h.engine.SetTrends();
       h.engine.SetLevels();
       h.engine.SetCorrectiveActionTaken();
       h.engine.LastChartFetch();
     },
     nullptr},
    {"the engine's other pages",
     [](Host& h) {
       RecordingCanvas canvas(12000, 9000);
       h.engine.XbarS(1, "P", canvas);
       h.engine.XCHT(1, "P", canvas);
       h.engine.MedianChart(1, "P", canvas);
     },
     nullptr},
};

// Jobs 1 / P and 2 / Q alike: specification 9 to 11, X-bar limits 9.793 to 10.407, and a third
// sample far above them. The station is manned, so the reading road asks before it takes a
// reading beyond a limit. ALICE is logged in, as an administrator, with audit rows on.
class ActionContextTest : public DatabaseTest {
 protected:
  ActionContextTest() {
    for (const ParameterKey& key : {ParameterKey{1, "P"}, ParameterKey{2, "Q"}}) {
      JobFixture job(key);
      // Both jobs get the same readings, so a write that went to the wrong job would look just as
      // plausible and differ only in its key. That is why Written reads the rows of both.
      job.TwoSampleCapabilityCase().Sample({12.0, 12.5, 13.0});
      if (key.job == 1) header_ = job.header();
    }
    Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
    // Gives FlushTemporaryTables a row to remove. Its check is that XBarRDetail is empty, which
    // would already hold before the call if nothing were there.
    Execute(
        Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, StationNo) values (1, 3, {})",
            Globals().ComputerName));
    // Database and settings are kept only now, with everything above in place; Start goes back to
    // this point for each host.
    KeepDatabase();
    initial_ = Globals();
  }

  // A control showing job 1 / P and an engine on it, on the database as kept.
  std::unique_ptr<Host> Start() {
    RestoreDatabase();
    // Database, settings, report window and dialog queues outlive a host, and the calls under test
    // change some of them. They are put back before the next host is built, so that no run depends
    // on the one before it.
    Globals() = initial_;
    SetReportWindow({});
    dialogs.shown.clear();
    dialogs.prompts.clear();
    // An answer or a typed text left unused by the previous run would otherwise be there for this
    // run's boxes.
    dialogs.answers.clear();
    dialogs.typed.clear();
    auto host = std::make_unique<Host>();
    // The action must write this user into its rows even when a host call names another one while
    // it waits.
    host->chart.SetLoggedInUser("ALICE");
    host->chart.SetWebdashboardFlag(true);
    ShowToAnAdministrator(host->chart, ConnectionString());
    // No action is waiting, so the change is made at once. Sample 3 is marked as clicked directly,
    // without a mouse event, and is the one that HomogizationClick works on.
    host->engine.ChangeState([](ChartEngineState& state) {
      state.modes.RecalculateHomo = true;
      state.clicked.SampleNoMouseDn = 3;
    });
    host->header = header_;
    HandOverJob(header_, host->engine);
    return host;
  }

  // Everything that an action of either may write.
  static QStringList Written() {
    // Each query has a fixed order, so two runs that wrote the same rows give equal lists. Neither
    // job nor user is filtered, so a write for job 2 or under another user's name shows up as a
    // difference.
    return RowsOf(Sql("select * from JobParameter order by JobSerialNo")) +
           RowsOf(Sql("select * from JobSample order by JobSerialNo, SampleNo")) +
           RowsOf(Sql("select * from JobReading order by JobSerialNo, SampleNo, "
                      "ReadingSerialNo")) +
           RowsOf(Sql("select * from CorrectiveAction order by rowid")) +
           RowsOf(Sql("select * from EventRemarks order by rowid")) +
           RowsOf(Sql("select * from AuditLog order by rowid"));
  }

 private:
  GlobalSettings initial_;
  JobHeader header_;
};

// An action that waits for the user at some point, and makes the call there.
struct WaitingAction {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* label;  // Of the test.
  // Starts the action, runs the passed function while the action is still open, and then finishes
  // the action before returning. If the function is never run, the test stops at
  // ASSERT_TRUE(called).
  std::function<void(Host&, Sandbox&, const std::function<void()>&)> run;
  bool writes;  // When confirmed.
};

// The call at the `box`-th box that opens, counted from 1.
void AtBox(Sandbox& sandbox, int box, const std::function<void()>& call) {
  // The counter lives inside the stored function, so it starts at 0 with each AtBox. With box = 2
  // the first box raises it to 1 and passes, the second makes it 2 and runs the call, and a third
  // would make it 3 and pass again. The call is copied in, but what it refers to is not, so the
  // test clears while_open as soon as the action is over.
  sandbox.dialogs.while_open = [&sandbox, box, call, opened = 0]() mutable {
    if (++opened == box) call();
  };
}

QTableWidget& Grid(Host& host) { return *host.chart.findChild<QTableWidget*>("grdReading"); }

void TypeAtBox(Host& host, Sandbox& sandbox, const QString& reading,
               const std::function<void()>& call) {
  // Set before the typing, because the box opens and closes within TypeIntoGrid.
  AtBox(sandbox, 1, call);
  TypeIntoGrid(Grid(host), reading);
}

void ChooseAtBox(Host& host, Sandbox& sandbox, const char* entry,
                 const std::function<void()>& call) {
  AtBox(sandbox, 1, call);
  ChoosePointMenuEntry(host.chart, PointOnCanvas(host.chart, 1), entry);  // Sample 2.
}

void HomogeniseAtBox(Host& host, Sandbox& sandbox, int box, const std::function<void()>& call) {
  AtBox(sandbox, box, call);
  // The first box is the question and the second asks for the cause, which this text fills. It is
  // queued whichever box makes the call, since the action is carried through to its end in either
  // case.
  sandbox.dialogs.typed = {QString("Tool")};
  host.engine.HomogizationClick();
}

// The typed readings pick the question. The specification ends at 11 and the upper X-bar limit is
// 10.407, so 26 is beyond the specification, 10.5 only beyond the control limit, and 10.05 within
// both, so that it raises no question by itself. Rows with true must leave changed tables, rows
// with false unchanged ones.
const WaitingAction kWaitingActions[] = {
    {"BeyondSpecification",
     [](Host& h, Sandbox& s, const auto& call) { TypeAtBox(h, s, "26", call); }, true},
    {"BeyondControlLimits",
     [](Host& h, Sandbox& s, const auto& call) { TypeAtBox(h, s, "10.5", call); }, true},
    {"RefusedReading",
     [](Host& h, Sandbox& s, const auto& call) {
       // The same reading as in BeyondSpecification, but the question is answered with No, so the
       // tables must stay as they were.
       s.dialogs.answers = {Answer::kNo};
       TypeAtBox(h, s, "26", call);
     },
     false},
    // With the times of entry watched and none set, the reading is refused with a message.
    {"RefusedReadingsMessage",
     [](Host& h, Sandbox& s, const auto& call) {
       Globals().SampleFrequencyCheck = true;
       TypeAtBox(h, s, "10.05", call);
       // Makes sure that the box which opened was the refusal; any other box would have run the
       // call too.
       EXPECT_THAT(s.dialogs.Texts().join(' ').toStdString(), HasSubstr("is not saved"));
     },
     false},
    {"HalfTypedReading",
     [](Host& h, Sandbox&, const auto& call) {
       // No dialog opens here: the open cell editor is what waits. The first key opens it and
       // stays in it as the 1, the next four make it 10.05, and the call comes before Return
       // commits the text.
       QTest::keyClick(&Grid(h), '1');
       QLineEdit* editor = CellEditor(Grid(h));
       // A failure here leaves only this lambda. In the loop over the host calls the call is then
       // not made, and the test itself stops at ASSERT_TRUE(called).
       ASSERT_NE(editor, nullptr);
       QTest::keyClicks(editor, "0.05");
       call();
       QTest::keyClick(editor, Qt::Key_Return);
       Settle();
     },
     true},
    {"DeletionQuestion",
     [](Host& h, Sandbox& s, const auto& call) { ChooseAtBox(h, s, "mnuDeleteReading", call); },
     true},
    {"RemarkDialog",
     [](Host& h, Sandbox& s, const auto& call) {
       s.dialogs.typed = {QString("Chip")};
       ChooseAtBox(h, s, "mnuAddRemark", call);
     },
     true},
    {"MailPanel",
     [](Host& h, Sandbox&, const auto& call) {
       // The panel stays open after the click has returned, so the call is made directly and not
       // from a box. The click on cmdExit then ends the action.
       h.chart.findChild<QPushButton*>("cmdEmail")->click();
       call();
       h.chart.findChild<QPushButton*>("cmdExit")->click();
     },
     false},
    {"HomogenisationQuestion",
     [](Host& h, Sandbox& s, const auto& call) { HomogeniseAtBox(h, s, 1, call); }, true},
    {"HomogenisationCause",
     [](Host& h, Sandbox& s, const auto& call) { HomogeniseAtBox(h, s, 2, call); }, true},
};

class EveryHostCallTest : public ActionContextTest,
                          public testing::WithParamInterface<WaitingAction> {};

// Compares runs of one action: the rows with no action at all, the rows after it ran undisturbed,
// and then, for each host call, the rows after it ran with that call in the middle. The last must
// equal the undisturbed ones, whatever the call was, and only afterwards may the call show its
// effect.
TEST_P(EveryHostCallTest, TheActionWritesForWhatItWasAskedAndTheCallFollows) {
  const WaitingAction& action = GetParam();
  // The host is destroyed as the lambda returns, so it is gone before the next one is built. The
  // rows are read after Start, so whatever showing the control writes is not put down to the
  // action.
  const QStringList before = [&] {
    const std::unique_ptr<Host> host = Start();
    return Written();
  }();
  const QStringList confirmed = [&] {
    const std::unique_ptr<Host> host = Start();
    action.run(*host, *this, [] {});
    dialogs.while_open = nullptr;
    return Written();
  }();
  if (action.writes) {
    // Without this, an action that silently did nothing would match every later run and the
    // comparison would prove nothing.
    ASSERT_NE(confirmed, before);
    EXPECT_THAT(confirmed.join(' ').toStdString(), HasSubstr("|ALICE|"));
  } else {
    EXPECT_EQ(confirmed, before);
  }
  for (const HostCall& host_call : kHostCalls) {
    SCOPED_TRACE(host_call.name);
    const std::unique_ptr<Host> host = Start();
    // What waits runs when the test says so, however slow the run: not in a pass of the event loop
    // before the rows are read.
    const HeldTimer held(host->chart, "TmrJobChange");
    bool called = false;
    action.run(*host, *this, [&] {
      called = true;
      host_call.call(*host);
      const bool waits = host_call.waits == Waits::kForAnyAction;
      if (host_call.took_effect) {
        // For a waiting call waits is true, so took_effect has to be false; for a kNever call it
        // is the other way round. One inequality covers both.
        EXPECT_NE(host_call.took_effect(*host), waits);
      }
    });
    // The stored function refers to variables of this pass, so it must not stay behind for a later
    // box.
    dialogs.while_open = nullptr;
    ASSERT_TRUE(called);
    // Compared before the timer fires, since a call that waited, such as the engine's UpdateJob,
    // may write rows of its own once it runs.
    EXPECT_EQ(Written(), confirmed);
    // Here the waiting calls take their turn; for a kNever call the check below only confirms that
    // the value has stayed.
    FireTimer(host->chart, "TmrJobChange");
    if (host_call.took_effect) {
      EXPECT_TRUE(host_call.took_effect(*host));
    }
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(WaitingActions, EveryHostCallTest, testing::ValuesIn(kWaitingActions),
                         [](const testing::TestParamInfo<WaitingAction>& info) {
                           // Names each case by its label in place of an index, so a failing test
                           // says which action was waiting.
                           return std::string(info.param.label);
                         });

}  // namespace
}  // namespace spc
