// Start-up, the central refresh that loads the thread's job and shows it, and shut-down.
#include <QPixmap>

#include "platform/date_text.h"
#include "platform/environment.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/language.h"
#include "shared/machines.h"
#include "shared/reporting.h"
#include "model/job_list.h"
#include "model/sample_size_check.h"
#include "entry/figures_repair.h"
#include "entry/reading_checks.h"
#include "instruments/instrument_addresses.h"
#include "control/chart_menu.h"
#include "control/control_private.h"
#include "control/counters.h"
#include "control/job_captions.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

// Once a load, for a parameter whose readings are stored.
void TellOfParametersWithoutSampleSize(const std::vector<JobRecord>& jobs) {
  for (const JobRecord& job : jobs) {
    for (const ParameterRecord& parameter : job.Parameters) {
      if (parameter.Readings.empty()) continue;
      HasSampleSize(parameter, "its readings make no samples, and no limits are worked out");
    }
  }
}

const QColor kHistogramBackground(255, 235, 255);
const QColor kChartBackground(215, 235, 255);

bool IsAttributeChart(const ParameterRecord& parameter) {
  return parameter.ChartOptionCode == "1122" || parameter.ChartOptionCode == "2211";
}

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
}

// A picture from the bytes of a stored picture file; none for fewer than two bytes.
QPixmap PictureOf(const QByteArray& bytes) {
  QPixmap picture;
  if (bytes.size() >= 2) picture.loadFromData(bytes);
  return picture;
}

// The time of the last reading, after its date unless that is today.
QString LastMeasurementText(const ParameterRecord& parameter) {
  if (parameter.ReadingDates.empty() || parameter.ReadingTimes.empty()) return {};
  const QDate date = parameter.ReadingDates.back();
  const QString time = FormatTime(parameter.ReadingTimes.back());
  return date == Now().date() ? time : FormatDate(date, u"dd-mmm-yyyy ") + time;
}

}  // namespace

void OcxControlChart::Private::StartUp() {
  Globals().ScreenName = "KalvestoChart";
  EnablePageButtons(false, false);
  StateInHand(engine).job.FormType = "ControlChart";
  if (Globals().ConnString.isEmpty()) return;
  Reporting("UserControl_Initialize()", [&] {
    if (!Load()) return;
    DrawChart();
    SubClass();
    road.ListnerObject(selection.AutomaticMode, window);
    UpdateHistNGridNLabel();
    ShowJobCaptions();
  });
  AwaitFirstReading();
}

void OcxControlChart::Private::Refresh(const JobSelection* host_rows) {
  markup.Clear();
  EnablePageButtons(false, false);
  ShowSquareRootSwitch();
  CreateLanguageComponent();
  SubClass();
  if (Globals().ConnString.isEmpty()) return;
  Reporting("cmdRefresh_Click()", [&] {
    if (!Globals().VisibleButton) {
      LoadOptionFlags();
      // The options may have switched the square-root method on or off.
      ShowSquareRootSwitch();
      screen.cmdClose->show();
      screen.cmdRedLining->hide();
      screen.cmdEmail->hide();
    }
    if (!Load(host_rows)) return;
    road.ListenToJobsShown(window);
    const ParameterRecord& first = *CurrentParameter();
    if (IsAttributeChart(first)) {
      AttributeChartChosen(kAttributeMenu[0]);
    } else {
      DrawChart();
    }
    // Rows stored without a value hold places, and the next reading goes after them.
    if (reading_count == 0 && first.Readings.empty()) {
      grid_sample_size = sample_size;
      counts = {};  // The job before may have had samples: the first reading goes into X1.
      grid.Rebuild(selection.FilterCount, grid_sample_size, ChartOfReadings());
      screen.lblParameterBottom->setText("Parameter : " + first.PartParaDescription.trimmed());
      // Without readings the period capability stays at 0, whatever the job parameter holds.
      ShowMachineCaptions();
      if (host.FennickFlag) ShowCustomerScreen();
      return;
    }
    const bool hundred_percent = first.CentPercentInspInd == "Y";
    ShowCapability();
    if (Globals().OstrelMarn) {
      screen.chkCpCpkSqrMethod->setChecked(false);
      screen.lblCpCpkSqrRootMethod->setText(hundred_percent ? "Pp/Ppk by RBar/D2 Method"
                                                            : "Cp/Cpk by Square Root Method");
    }
    if (!IsAttributeChart(first)) UpdateHistNGridNLabel();
    ShowJobCaptions();
    if (host.FennickFlag) ShowCustomerScreen();
  });
  FollowWithFormula();
  AwaitFirstReading();
}

// An open formula panel gives the formulas of the job now shown, and closes without one.
void OcxControlChart::Private::FollowWithFormula() {
  if (screen.FraFormula->isHidden()) return;
  if (CurrentParameter() == nullptr) {
    screen.ShowFormulaPanel(false);
  } else {
    ShowFormula();
  }
}

void OcxControlChart::Private::ShutDown() {
  GlobalSettings& globals = Globals();
  globals.ConnString.clear();
  globals.ParameterCodes.clear();
  globals.JobSerialNo = 0;
  road.ReleaseListeners();
  UnSubClass();
}

// Shared by start-up and refresh. Nothing of the previous job stays on screen, also when the
// connection or the load fails.
bool OcxControlChart::Private::Load(const JobSelection* host_rows) {
  ClearScreen();
  const GlobalSettings& globals = Globals();
  selection = {.JobSerialNo = globals.JobSerialNo,
               .ParameterCodes = globals.ParameterCodes,
               .FilterCount = globals.FilterCount,
               .VisibleAddDeleteMenu = globals.VisibleAddDeleteMenu,
               .HistoryJob = globals.HistoryJob,
               .AutomaticMode = globals.AutomaticMode};
  SetBackground(*screen.histogram, kHistogramBackground);
  SetBackground(*screen.chart, kChartBackground);
  // A refresh of the same database goes on with the connection that the last one opened.
  if (!globals.Connection || globals.Connection != opened.connection ||
      globals.ConnString != opened.connection_string) {
    OpenConnection(globals.ConnString);
    opened = {globals.Connection, globals.ConnString};
  }
  if (!globals.Connection) return false;
  Globals().ComputerName = GetLocalComputerName();
  const auto start_trend_analysis = [this] { CreateTrendAnalysers(trend_analysers); };
  const auto load = [&] {
    return host_rows != nullptr
               ? LoadJobRows(*host_rows, selection.HistoryJob, components, start_trend_analysis,
                             selection.AutomaticMode)
               : LoadJobData(selection.JobSerialNo, selection.ParameterCodes, selection.HistoryJob,
                             components, start_trend_analysis, selection.AutomaticMode);
  };
  LoadedJob loaded = load();
  // Figures that a save of this station or another could not store are stored now, and shown;
  // those that cannot be stored now are left to the next save.
  if (SavesReadings() && loaded.FirstReadings) {
    const FiguresRepair repair =
        RepairUnwrittenFigures(loaded.Jobs, loaded.Jobs.front().Parameters.front().CurrentChart);
    for (const ParameterKey& key : repair.failed) saver.LeaveFiguresPending(key);
    if (repair.stored) loaded = load();
  }
  road.SetTables(loaded.Instruments, loaded.Station);
  road.SetRejectionPercentage(GetSetting("RejectionPercentage", "Options").toDouble());
  components = loaded.Components;
  work = loaded.Work;
  std::vector<JobRecord>& jobs = preparation.Jobs;
  jobs = std::move(loaded.Jobs);
  if (jobs.empty() || jobs.front().Parameters.empty()) {
    jobs.clear();
    return false;
  }
  // The control's copies name what it shows: the host's rows, when it handed them over.
  selection.JobSerialNo = jobs.front().JobSerialNo;
  selection.ParameterCodes = jobs.front().Parameters.front().PartParaCode;
  preparation.CurrentJobIndex = 0;
  preparation.CurrentParameterIndex = 0;
  preparation.ForgetStoredReadings();
  preparation.Settings.HistoryJob = selection.HistoryJob;
  preparation.Settings.AutomaticMode = selection.AutomaticMode;
  preparation.Settings.FennickFlag = host.FennickFlag;
  preparation.Settings.FilterCount = selection.FilterCount;
  preparation.Settings.ParameterCount = 1;
  preparation.Settings.TotalReadings = loaded.TotalReadings;
  if (loaded.FirstReadings) preparation.TakeStoredReadings(std::move(*loaded.FirstReadings));
  TellOfParametersWithoutSampleSize(jobs);
  parameter_table = PopulateReadings(jobs);
  UpdateGrid(jobs, globals.ComponentNumbering, parameter_table);
  if (selection.AutomaticMode) {
    Reporting("UpdateInstrumentAddress()", [&] { UpdateInstrumentAddress(jobs, parameter_table); });
  }
  enter_pressed = false;
  marked_reading.reset();
  DisplaySampleOrReading(jobs, selection.HistoryJob, parameter_table);
  const ParameterRecord& parameter = jobs.front().Parameters.front();
  preparation.SetDecimalsShown(parameter.PrecisionInd + 1);
  preparation.Context() = ChartContextOf(jobs.front(), parameter);
  chart = parameter.CurrentChart;
  sample_size = parameter.SampleSize;
  saver.SetShown(0, 0, chart);
  saver.SetManned(loaded.Station.manned);
  CountReadings();
  return true;
}

void OcxControlChart::Private::CountReadings() {
  reading_count = preparation.FirstParameterReadingCount(selection.HistoryJob);
  StateInHand(engine).limits.ReadingCountControl = reading_count;
}

void OcxControlChart::Private::ClearScreen() {
  preparation.Jobs.clear();
  preparation.Context() = {};
  preparation.ForgetStoredReadings();
  reading_count = 0;
  screen.chart->Canvas().Clear();
  screen.chart->update();
  ClearHistogram();
  screen.grdReading->clear();
  screen.grdReading->setRowCount(0);
  screen.grdReading->setColumnCount(0);
  for (QLabel* label : screen.StatisticsValues()) label->setText(" ");
  for (QLabel* label : screen.PeriodValues()) label->setText("0");
  screen.lblTotalReadingsValue->clear();
  screen.lblParameterBottom->clear();
  screen.lblMachineNoDesc->clear();
  screen.lblCell->clear();
  screen.fraStatistics->setTitle("Statistical Analysis");
  // The readout was of a point of the job before; the Alt key would show it again.
  readout_label->hide();
  readout_label->clear();
  last_readout = {};
}

void OcxControlChart::Private::ShowSquareRootSwitch() {
  const bool square_root = Globals().OstrelMarn;
  screen.lblCpCpkSqrRootMethod->setVisible(square_root);
  screen.chkCpCpkSqrMethod->setVisible(square_root);
}

void OcxControlChart::Private::ShowMachineCaptions() {
  const JobRecord& job = *CurrentJob();
  screen.lblMachineNoDesc->setText("Machine -  " + job.MachineNo + " || " +
                                   GetMachineDescription(job.MachineNo));
  screen.lblCell->setText("Cell -  " + GetMachineLocation(job.MachineNo));
}

void OcxControlChart::Private::ShowJobCaptions() {
  ShowMachineCaptions();
  const PeriodCapability period =
      Reporting("ShowPeriodCapability()", [&] { return ShowPeriodCapability(CurrentKey()); });
  if (!period.first_name.isEmpty()) {
    screen.lblPp->setText(period.first_name);
    screen.lblPPk->setText(period.second_name);
  }
  const std::pair<QLabel*, QString> values[] = {
      {screen.lblYPp, period.Y1},  {screen.lblYPpk, period.Y2},  {screen.lblTPp, period.T1},
      {screen.lblTPpk, period.T2}, {screen.lblMTDPp, period.M1}, {screen.lblMTDPpk, period.M2}};
  for (const auto& [label, text] : values) label->setText(text);
}

void OcxControlChart::Private::ShowCustomerScreen() {
  const JobRecord& job = *CurrentJob();
  const ParameterRecord& parameter = *CurrentParameter();
  screen.lblCell->hide();
  screen.lblMachineNoDesc->hide();
  screen.FraMachineImage->setTitle("Machine : " + job.MachineNo);
  screen.FraPartImage->setTitle("Part : " + GetPartName(job.PartNo));
  screen.lblParaDesc->setText(screen.lblParameterBottom->text());
  screen.ImgMachine->setPixmap(PictureOf(GetMachineImage(job.MachineNo)));
  screen.ImgPart->setPixmap(PictureOf(GetPartParameterImage(parameter.PartParaCode)));
  screen.lblProcessLabel->setText("Process : " + GetProcessDescription(job.ProcessCode));
  screen.lbllastMeasureTime->setText("Last Measurement Time : " + LastMeasurementText(parameter));
}

void OcxControlChart::Private::SubClass() {
  if (window != 0) return;
  window = AttachControl(control, [this](const DataRecord& record) {
    // Inside the road's own passes of the event loop the running drain takes the record in turn.
    if (road.CaptureBusy()) {
      road.CaptureData(record);
      return;
    }
    // Inside the box of a typed reading or of a deletion the record waits for the answer: saved
    // meanwhile, it would change the sample that the answer acts on.
    road.Queue(record);
    WhenJobsFree([this] { DrainRecords(); });
  });
}

void OcxControlChart::Private::UnSubClass() {
  if (window == 0) return;
  DetachControl(window);
  window = 0;
}

}  // namespace spc
