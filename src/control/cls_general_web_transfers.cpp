/*
 * Fills the station's tables with the data of a job's charts, from live or history readings, and
 * draws the wear trend from an index filled in the same way. A transfer names the station, settles
 * the source and job keys, reads the job's parameters, indexes their charts and reads the index
 * back to see whether there is anything to show. The steps share the engine state and the global
 * settings, so their order matters. Flushes, fills and transfers wait on held_ so that they do not
 * change the state while it is in use.
 */
#include <QDate>

#include <array>

#include "controlchart/cls_general_web.h"
#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/user_settings.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/language.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/engine_lookups.h"
#include "engine/held_changes.h"
#include "charts/wear/draw_wear_trend.h"
#include "charts/wear/wear_panels.h"
#include "charttables/chart_data_transfer.h"
#include "charttables/chart_index.h"
#include "charttables/station_tables.h"
#include "charttables/wear_tables.h"

namespace spc {
namespace {

// The position in the user's rights text that is checked for charts.
constexpr int kChartRight = 9;
constexpr int kCapabilityFormText = 4021;

// One of the three letters at that position is enough.
bool MayMakeCharts(const QString& rights) {
  return AccessRights(rights, kChartRight, "R") || AccessRights(rights, kChartRight, "M") ||
         AccessRights(rights, kChartRight, "F");
}

// Names the station once: the rows are flushed, written and checked under this name.
QString NameStation(ChartEngineState& state) {
  GlobalSettings& settings = Globals();
  QString station = StationName(settings, state.station_charts.PerUserStation, GetUserName());
  // Kept in the settings as well, because FlushInTurn takes the network station's name from there.
  if (settings.DovitNetwork) settings.NetworkStationName = station;
  state.job.StationNo = station;
  return station;
}

// A missing or unreadable setting switches the test off this time and on from the next.
void ReadNormalitySettings(StationCharts& charts) {
  const std::optional<QString> test = FindSetting("NormalityTest");
  bool number = false;
  const int value = test ? test->toInt(&number) : 0;
  // A stored 0 switches the test off and another number switches it on. Text such as "abc" is not
  // a number, so it is off now and 1 is saved for the next transfer.
  charts.UseNormalityTest = number && value != 0;
  if (!number) SaveSetting("NormalityTest", "1");
  const QString method = FindSetting("NormalityTestMethod").value_or("C");
  // A missing method means chi-square; a value other than A or C selects neither method.
  charts.UseAndersonDarling = method == u"A";
  charts.UseChiSquare = method == u"C";
}

// The source by the calling form; an empty one is the chart dates form.
void TakeSource(ChartEngineState& state) {
  // Both names are references, so the default form is stored in the job and the tag changes the
  // global setting that the transfer reads afterwards.
  QString& form = state.job.CallingFormForChart;
  if (form.isEmpty()) form = "frmChartDates";
  QString& tag = Globals().ChartDataSource;
  if (form == u"frmMonitor") {
    tag = "LMON";
  } else if (form == u"frmGlobalJobs") {
    tag = "GMON";
  } else if (form == u"frmMeasurement") {
    tag = "ON";
  } else if (form == u"frmChartDates" || form == u"frmJobSelection") {
    tag = "SEARCH";
    // The search forms load the job's details here, which is why this step must come before
    // JobKeyOf builds the key.
    GetJobDetailsForChart(state.job);
  } else if (!state.modes.HistoryGlobalJobs && tag == kHistorySource) {
    // A live job is never charted from the history tables that an earlier transfer chose.
    tag = "SEARCH";
  }
}

// The serial number comes from the global settings and the rest from the job record. A date text
// that is not in ISO form gives an invalid date.
ChartJobKey JobKeyOf(const ChartJob& job) {
  return {Globals().JobSerialNo,
          job.WorkOrderNo,
          QDate::fromString(job.WorkOrderDate, Qt::ISODate),
          job.PartNo,
          job.ProcessCode,
          job.MachineNo};
}

// The first parameter's job becomes the engine's.
void TakeFirstParameter(ChartEngineState& state, const IndexedJobParameter& first) {
  state.job.JobSerialNo = first.JobSerialNo;
  state.job.PartParaCode = first.chart.PartParaCode;
  // A parameter without a nominal value leaves the engine's value as it is.
  if (first.AbsNominalValue) state.limits.AbsNominalVal = *first.AbsNominalValue;
}

void Tell(const char* text) { ShowMessage({.text = text}); }

// Takes the archived job's keys from its parameter row, unless the chart form set them.
void ReadHistoryHeader(ChartJob& job) {
  const std::optional<Record> row =
      FirstRow(Sql("select WorkOrderNo, PartNo, BatchNo, ProcessCode, MachineNo, WorkOrderDate "
                   "from HistoryJobParameter where JobSerialNo = {} and PartParaCode = {}",
                   Globals().JobSerialNo, Globals().ParameterCodes.trimmed()));
  if (!row) return;
  // A copy that another system left without a value keeps the job's own.
  const std::array<QString*, 5> keys = {&job.WorkOrderNo, &job.PartNo, &job.BatchNo,
                                        &job.ProcessCode, &job.MachineNo};
  // The pointers stand in the order of the first five selected columns, so the query and the array
  // must be changed together. The date is column 5 and is handled apart, since it has to be valid
  // before it replaces the job's.
  for (int column = 0; column < std::ssize(keys); ++column) {
    if (!(*row)[column].IsMissing()) *keys[column] = (*row)[column].Text().trimmed();
  }
  if (const QDate date = (*row)[5].Date(); date.isValid()) {
    job.WorkOrderDate = date.toString(Qt::ISODate);
  }
}

// Only the existence of a plan row matters; it decides the order in which the history transfer
// reads the parameters.
bool HasHistoryPlan(const ChartJobKey& job) {
  return FirstRow(Sql("select PartParaCode from HistoryWoQapParameter where PartNo = {} and "
                      "WorkOrderNo = {} and {} = {} and ProcessCode = {}",
                      job.PartNo, job.WorkOrderNo, StoredDateOf(Sql("WorkOrderDate")),
                      job.WorkOrderDate, job.ProcessCode))
      .has_value();
}

}  // namespace

void clsGeneralWeb::FlushTemporaryTables() {
  held_->WhenFree([this] { FlushInTurn(); });
}

void clsGeneralWeb::FlushInTurn() {
  ChartEngineState& state = *state_;
  // For VARCHART the station already in the job is flushed. For other charts the name is taken
  // afresh from the settings.
  if (state.layout.CurrentChart != u"VARCHART") {
    const GlobalSettings& settings = Globals();
    state.job.StationNo =
        settings.DovitNetwork ? settings.NetworkStationName : settings.ComputerName;
  }
  Reporting("", [&] { spc::FlushTemporaryTables(state.job.StationNo); });
}

void clsGeneralWeb::FillChartIndex() {
  held_->WhenFree([this] {
    ChartEngineState& state = *state_;
    // Cleared before the fill, so that after a failure the wear methods find an empty trend and
    // not the one of an earlier instrument.
    state.wear = WearTrend();
    state.upper_scale.Setucl(0);
    state.upper_scale.Setlcl(0);
    Reporting("", [&] {
      const QString station = NameStation(state);
      state.wear = spc::FillChartIndex(station, state.Instrument);
    });
    // The trend's step limits serve as the limits of the upper scale. This runs after a failed
    // fill too, and then copies the values of the empty trend.
    state.upper_scale.Setucl(state.wear.CalStepUSL);
    state.upper_scale.Setlcl(state.wear.CalStepLSL);
  });
}

void clsGeneralWeb::ShowWearHeader(ChartCanvas& canvas) {
  ChartEngineState& state = *state_;
  const QString company = CompanyName();
  spc::ShowWearHeader(state, canvas, {state.Instrument, state.InstrumentDesc, company}, state.wear);
}

// Draws the trend that FillChartIndex left in the state, so that must have run first. The same
// holds for the wear header, and the wear detail needs the station name set there.
void clsGeneralWeb::DrawWearTrend(ChartCanvas& canvas) {
  spc::DrawWearTrend(*state_, canvas, state_->wear);
}

void clsGeneralWeb::ShowWearDetail(ChartCanvas& canvas) {
  spc::ShowWearDetail(*state_, canvas, state_->job.StationNo, state_->Instrument);
}

void clsGeneralWeb::TransferDataForChart() {
  held_->WhenFree([this] { TransferDataInTurn(); });
}

void clsGeneralWeb::TransferDataInTurn() {
  ChartEngineState& state = *state_;
  StationCharts& charts = state.station_charts;
  // Cleared before the rights check, so a refused transfer does not leave the flag of an earlier
  // one.
  charts.ParetoFlag = false;
  if (!MayMakeCharts(charts.UserRights)) return Tell("This operation is not applicable");
  const QString station = NameStation(state);
  ReadNormalitySettings(charts);
  // Must come before the key and the source are built below, as it can change both the job's
  // details and the source tag.
  TakeSource(state);
  const GlobalSettings& settings = Globals();
  const bool customer_variant = settings.CustomerChartVariant || settings.CustomerLogFolder;
  const QString capability_form = GetResString(kCapabilityFormText);
  const bool done = Reporting("", [&] {
    const ChartJobKey job = JobKeyOf(state.job);
    const std::vector<IndexedJobParameter> parameters =
        ReadIndexParameters(job, state.modes.HistoryGlobalJobs, ParameterOrder::kSequence);
    // The list may be empty, and then the engine keeps its job and parameter; the outcome is still
    // decided from the index below.
    if (!parameters.empty()) TakeFirstParameter(state, parameters.front());
    const ChartSource source =
        FetchSourceOf(settings.ChartDataSource, state.modes.HistoryGlobalJobs, CurrentTimeWindow());
    // The capability text is tested for being empty because an empty text would otherwise match a
    // job without a form type.
    const IndexOutcome outcome = IndexCharts(
        {.station = station,
         .capability_form = !capability_form.isEmpty() && state.job.FormType == capability_form,
         .customer_variant = customer_variant,
         .source = source},
        parameters);
    charts.ParetoFlag = outcome.pareto_flag;
    // The index is read back from the station's tables, so what was really stored decides, not the
    // number of parameters. With rows there are charts to show; without them a Pareto chart
    // lacking root causes gets its own message, and other cases count as no readings.
    if (!ReadChartIndex(station).empty()) {
      state.modes.NoReadingTaken = false;
    } else if (charts.ParetoFlag && !parameters.empty() &&
               !HasRootCauses(source.Key(parameters.back().JobSerialNo,
                                         parameters.back().chart.PartParaCode))) {
      Tell(
          "Pareto chart cannot be plotted. Corrective action not taken for the selected "
          "parameter");
    } else {
      state.modes.NoReadingTaken = true;
      Tell("No readings taken for the parameter(s)");
    }
    // Reached only when all the steps ran, so a false result means that the transfer broke off.
    return true;
  });
  // After a failure the station's tables hold nothing that could pass for this job's charts.
  if (!done) state.modes.NoReadingTaken = true;
}

void clsGeneralWeb::TransferHistoryDataForChart() {
  held_->WhenFree([this] {
    ChartEngineState& state = *state_;
    GlobalSettings& settings = Globals();
    // This changes the global source and stays after the transfer; TakeSource turns it back when a
    // live job follows.
    settings.ChartDataSource = kHistorySource.toString();
    const QString station = NameStation(state);
    Reporting("", [&] {
      if (!state.modes.HistoryForm) ReadHistoryHeader(state.job);
      const ChartJobKey job = JobKeyOf(state.job);
      // With a plan in the history the parameters are read in code order, otherwise in sequence
      // order.
      const std::vector<IndexedJobParameter> parameters = ReadIndexParameters(
          job, true, HasHistoryPlan(job) ? ParameterOrder::kCode : ParameterOrder::kSequence);
      // With no parameters nothing would be indexed, so the station's tables are flushed to keep
      // the charts of an earlier job from showing.
      if (parameters.empty()) return spc::FlushTemporaryTables(station);
      TakeFirstParameter(state, parameters.front());
      // JobKeyOf reads the serial number from the settings, so they must follow the job taken from
      // the first parameter.
      settings.JobSerialNo = parameters.front().JobSerialNo;
      IndexCharts({.station = station,
                   .customer_variant = settings.CustomerChartVariant || settings.CustomerLogFolder,
                   .source = {.history = true},
                   .history_job = true},
                  parameters);
      if (ReadChartIndex(station).empty()) Tell("No readings taken for the parameter(s)");
    });
  });
}

}  // namespace spc
