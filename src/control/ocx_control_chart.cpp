// The host's side of the control: setters that store, and the few members that act.
#include "controlchart/ocx_control_chart.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/error.h"
#include "statistics/standard_deviation.h"
#include "statistics/standardised.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/sample_queries.h"
#include "model/job_list.h"
#include "recalculation/reading_statistics.h"
#include "control/control_private.h"
#include "control/counters.h"

namespace spc {
namespace {

// The host hands counts over as 16-bit numbers, and none of them is negative.
bool IsHostCount(int count) { return count >= 0 && count <= std::numeric_limits<int16_t>::max(); }

// A setting of the thread, once the jobs are free: an action under way keeps the settings it
// began with.
template <typename Value>
void SetWhenFree(OcxControlChart::Private& control, Value GlobalSettings::*setting, Value value) {
  control.WhenJobsFree([setting, value = std::move(value)] { Globals().*setting = value; });
}

// The same for a value of this control alone.
template <typename Value>
void SetWhenFree(OcxControlChart::Private& control, Value HostValues::*member, Value value) {
  control.WhenJobsFree(
      [&control, member, value = std::move(value)] { control.host.*member = value; });
}

// The page keeps its size when the host gives one that no page can have.
void StoreFilterCount(OcxControlChart::Private& control, int filter_count) {
  Reporting("FilterCount()", [&] {
    if (!IsHostCount(filter_count)) {
      throw Error(ErrorNumber::kInvalidArgument,
                  QString("A page shows from 0 to 32767 points, not %1: it stays at %2")
                      .arg(filter_count)
                      .arg(control.selection.FilterCount));
    }
    control.selection.FilterCount = filter_count;
    Globals().FilterCount = filter_count;
  });
}

}  // namespace

OcxControlChart::Private::Private(OcxControlChart& owner)
    : control(owner),
      screen(owner),
      mail(owner, screen.lblMachineNoDesc),
      grid(*screen.grdReading),
      preparation(engine),
      redraw_on_resize(*this),
      chart_clicks(*this),
      grid_rebuild(*this),
      grid_rules(*this),
      entry_view(*this),
      saver(preparation.Jobs, work, entry_view),
      road(preparation.Jobs, parameter_table, saver, {.fill_grid_before_dumping = [this] {
             Reporting("FillGridBeforeDumping()", [&] {
               if (CurrentParameter() != nullptr) FillPendingColumn();
             });
           }}) {
  screen.grdReading->setItemDelegate(new ReadingDelegate(grid_rules, *screen.grdReading));
  // The operator neither resizes, moves nor sorts the columns of the sheet.
  QHeaderView& headings = *screen.grdReading->horizontalHeader();
  headings.setSectionResizeMode(QHeaderView::Fixed);
  headings.setSectionsMovable(false);
  // A click on a heading would select the column and take the cursor off the next reading.
  headings.setSectionsClickable(false);
  screen.grdReading->setSortingEnabled(false);
  QObject::connect(screen.cmdRefresh, &QPushButton::clicked, &owner,
                   [this] { WhenJobsFree([this] { Refresh(); }); });
  QObject::connect(screen.cmdEmail, &QPushButton::clicked, &owner, [this] { mail.Open(); });
  QObject::connect(screen.CmdFormula, &QPushButton::clicked, &owner, [this] {
    ShowFormula();
    AwaitFirstReading();
  });
  QObject::connect(screen.CmdFormulaExit, &QPushButton::clicked, &owner, [this] {
    screen.ShowFormulaPanel(false);
    AwaitFirstReading();
  });
  // After the panel's own handler, which hides it.
  QObject::connect(mail.cmdExit, &QPushButton::clicked, &owner, [this] { AwaitFirstReading(); });
  QObject::connect(screen.chkCpCpkSqrMethod, &QCheckBox::clicked, &owner,
                   [this] { SwitchCapabilityMethod(); });
  QObject::connect(screen.cmdClose, &QPushButton::clicked, &owner, [this] {
    host.CloseUserControl = true;
    ShutDown();
  });
  // The customer's pair pages the grid as the pair beside it does.
  const std::pair<QPushButton*, const char*> previous[] = {
      {screen.cmdPrev, "cmdPrev_Click()"}, {screen.cmdDupPrev, "cmdDupPrev_Click()"}};
  for (const auto& [button, procedure] : previous) {
    QObject::connect(button, &QPushButton::clicked, &owner, [this, procedure = procedure] {
      TurnPage(PageRequest::kPrevious, procedure);
    });
  }
  const std::pair<QPushButton*, const char*> next[] = {{screen.cmdNext, "cmdNext_Click()"},
                                                       {screen.cmdDupNext, "cmdDupNext_Click()"}};
  for (const auto& [button, procedure] : next) {
    QObject::connect(button, &QPushButton::clicked, &owner,
                     [this, procedure = procedure] { TurnPage(PageRequest::kNext, procedure); });
  }
  BuildChartMenu();
  ConnectJobChanges();
  ConnectCarousel();
  QObject::connect(screen.cmdRedLining, &QPushButton::clicked, &owner, [this] { markup.Open(); });
  // After the toolbar's own handler, which leaves the markup; a comment box had the keys.
  for (QAction* action : markup.TlbComment->actions()) {
    if (action->objectName() == u"Exit") {
      QObject::connect(action, &QAction::triggered, &owner, [this] { AwaitFirstReading(); });
    }
  }
  // A click on a button or a check box leaves the keyboard where it was: the next reading typed
  // still reaches the grid. Tab still reaches them.
  for (QAbstractButton* button : owner.findChildren<QAbstractButton*>()) {
    if (button->focusPolicy() & Qt::ClickFocus) button->setFocusPolicy(Qt::TabFocus);
  }
  screen.chart->installEventFilter(&redraw_on_resize);
  screen.histogram->installEventFilter(&redraw_on_resize);
  screen.chart->installEventFilter(&chart_clicks);
  owner.installEventFilter(&redraw_on_resize);
}

// A canvas that changes its size is a new, white one.
bool OcxControlChart::Private::ResizeFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Resize) return QObject::eventFilter(watched, event);
  if (watched == &owner.control) {
    owner.screen.FitTexts(owner.control.size());
  } else if (watched == owner.screen.histogram) {
    owner.RedrawHistogram();
  } else {
    owner.Redraw();
  }
  return QObject::eventFilter(watched, event);
}

OcxControlChart::OcxControlChart(QWidget* parent)
    : QWidget(parent), d_(std::make_unique<Private>(*this)) {
  setObjectName("OcxControlChart");
  d_->StartUp();
}

OcxControlChart::~OcxControlChart() {
  d_->ShutDown();
  d_->LeaveThread();
}

int OcxControlChart::i_CheckPreviousTab() const { return d_->host.i_CheckPreviousTab; }
void OcxControlChart::Seti_CheckPreviousTab(int value) { d_->host.i_CheckPreviousTab = value; }

// The host's jobs are loaded whole and shown, as a refresh shows the host's selection: records
// built alone would lack the settings and readings of what the screen shows.
void OcxControlChart::AddJobs(TextTable& job_details, TextTable& parameters) {
  d_->WhenJobsFree([this, rows = JobSelection{.Jobdetails = job_details,
                                              .Parameters = parameters}] { d_->Refresh(&rows); });
}

// The host's readings are standardised by their own mean and deviation, whatever job is shown, and
// their figure keeps every digit that a double carries: no parameter's decimals apply to them.
double OcxControlChart::CalculateKurtosis(std::vector<double>& readings, int count) {
  constexpr int kEveryDecimal = 22;
  const auto n = static_cast<size_t>(std::clamp<int>(count, 0, static_cast<int>(readings.size())));
  const std::span<const double> own = std::span(readings).first(n);
  return spc::CalculateKurtosis(own, {.mean = MeanOf(own), .std_dev = StandardDeviation(own)},
                                kEveryDecimal);
}

// Every setting changes once no control of the thread is in the middle of an action: the action
// writes for the job, user and options it was asked for, and the drawers of the open one read them.
// The host's own number and the deletion flag, which the host reads back, change at once.
void OcxControlChart::SetJobSerialNo(int job_serial_no) {
  SetWhenFree(*d_, &GlobalSettings::JobSerialNo, job_serial_no);
}
void OcxControlChart::SetConnString(const QString& connection_string) {
  SetWhenFree(*d_, &GlobalSettings::ConnString, connection_string);
}
void OcxControlChart::SetFilterCount(int filter_count) {
  d_->WhenJobsFree([this, filter_count] { StoreFilterCount(*d_, filter_count); });
}

void OcxControlChart::DisplayCheckBoxAngle() {
  const ParameterRecord* parameter = d_->CurrentParameter();
  const bool shown = parameter != nullptr && parameter->UomCode == "ANG" &&
                     d_->chart != ChartCode::kHistogram && d_->chart != ChartCode::kMedian;
  d_->screen.chkAngle->setVisible(shown);
  if (!shown) d_->screen.chkAngle->setCheckState(Qt::Unchecked);
}

void OcxControlChart::SetVisibleAddDeleteMenu(int value) {
  SetWhenFree(*d_, &GlobalSettings::VisibleAddDeleteMenu, value != 0);
}
void OcxControlChart::SetParameterCodes(const QString& codes) {
  SetWhenFree(*d_, &GlobalSettings::ParameterCodes, codes);
}
void OcxControlChart::SetAutomaticMode(bool automatic) {
  SetWhenFree(*d_, &GlobalSettings::AutomaticMode, automatic);
}
void OcxControlChart::SetCallingForm(const QString& form) {
  SetWhenFree(*d_, &GlobalSettings::CallingForm, form);
}
void OcxControlChart::SetServer(const QString& server) {
  SetWhenFree(*d_, &GlobalSettings::Server, server);
}

// Set while a box is open, it loads the job once the action that asked is over.
void OcxControlChart::SetDatabase(const QString& database) {
  d_->WhenJobsFree([this, database] {
    Globals().DatabaseKind = database;
    d_->screen.autoscroll.frame->setVisible(d_->host.ForAutoScroll);
    if (d_->screen.Arranged() == Arrangement::kCustomer) {
      d_->screen.dup_autoscroll.frame->setVisible(d_->host.ForAutoScroll);
    }
    d_->Refresh();
    if (d_->host.ForAutoScroll) d_->ShowCarousel();
  });
}

// The host runs the text itself, on a server that may read a backslash in a literal as an escape
// and so let the rest of a code out of its quotes: such a code gets no statement.
QString OcxControlChart::SumXRSDBar(int job_serial_no, const QString& part_para_code,
                                    int recalculation_samples) {
  return Reporting("", [&] {
    const QString code = part_para_code.trimmed();
    if (code.contains(u'\\')) {
      throw Error(ErrorNumber::kInvalidArgument,
                  "A parameter code with a backslash cannot go into a statement for the host");
    }
    // A negative count would take away the statement's limit and sum every sample.
    if (!IsHostCount(recalculation_samples)) {
      throw Error(
          ErrorNumber::kInvalidArgument,
          QString("The sums cover from 0 to 32767 samples, not %1").arg(recalculation_samples));
    }
    const ParameterKey key{job_serial_no, code, d_->selection.HistoryJob};
    return QString::fromStdString(SumsSqlForFirstSamples(key, recalculation_samples).text());
  });
}

void OcxControlChart::SetHistoryJob(bool history) {
  d_->WhenJobsFree([this, history] {
    d_->selection.HistoryJob = history;
    Globals().HistoryJob = history;
  });
}
void OcxControlChart::SetQuenbyCommonFile(bool on) {
  SetWhenFree(*d_, &GlobalSettings::QuenbyCommonFile, on);
}
void OcxControlChart::SetCalCtrlLimit(bool on) {
  SetWhenFree(*d_, &GlobalSettings::CalCtrlLimit, on);
}
void OcxControlChart::SetOstrelMarn(bool on) { SetWhenFree(*d_, &GlobalSettings::OstrelMarn, on); }
void OcxControlChart::SetComponentNoo(bool on) {
  SetWhenFree(*d_, &GlobalSettings::ComponentNoo, on);
}
void OcxControlChart::SetDovitNetwork(bool on) {
  SetWhenFree(*d_, &GlobalSettings::DovitNetwork, on);
}
void OcxControlChart::SetSelkirn(bool on) { SetWhenFree(*d_, &GlobalSettings::Selkirn, on); }
void OcxControlChart::SetVisibleButton(bool visible) {
  SetWhenFree(*d_, &GlobalSettings::VisibleButton, visible);
}
void OcxControlChart::SetVarnholt(bool on) { SetWhenFree(*d_, &GlobalSettings::Varnholt, on); }

QString OcxControlChart::DispalyConfig() { return InstrumentRoad::DispalyConfig(); }
// Called from inside a box of the control, the road waits for its answer, as records do.
void OcxControlChart::ProcessData() { d_->WorkRecordsWhenJobsFree(&InstrumentRoad::ProcessData); }
void OcxControlChart::ProcessDataGrid() {
  d_->WorkRecordsWhenJobsFree(&InstrumentRoad::ProcessDataGrid);
}

void OcxControlChart::SetLoggedInUser(const QString& user) {
  SetWhenFree(*d_, &GlobalSettings::LoggedInUser, user);
}
bool OcxControlChart::CloseUserControl() const { return d_->host.CloseUserControl; }
void OcxControlChart::SetDeleteOperation(bool deleted) { d_->host.DeleteOperation = deleted; }
bool OcxControlChart::DeleteOperation() const { return d_->host.DeleteOperation; }
void OcxControlChart::SetComponentNoFlag(bool on) { SetComponentNoo(on); }

int OcxControlChart::NoOfParameter() {
  return Reporting("NoOfParameter()", [] { return spc::NoOfParameter(Globals().JobSerialNo); });
}

bool OcxControlChart::AllowToEnteredForColumn(int job_index, int parameter_index) {
  return Reporting("AllowToEnteredForColumn()", [&] {
    return spc::AllowToEnteredForColumn(d_->preparation.Jobs, d_->parameter_table, job_index,
                                        parameter_index);
  });
}

// An empty or missing batch number is no component number: the control stores its readings so.
// A list with anything but whole numbers is refused rather than read in part.
bool OcxControlChart::ComponentNoAssigned(const QString& job_serial_nos) {
  return Reporting("ComponentNoAssigned()", [&] {
    std::vector<int> jobs;
    for (const QString& job : job_serial_nos.split(u',')) {
      bool whole = false;
      jobs.push_back(job.trimmed().toInt(&whole));
      if (!whole) {
        throw Error(ErrorNumber::kTypeMismatch, "\"" + job.trimmed() + "\" in the job list \"" +
                                                    job_serial_nos + "\" is no job serial number");
      }
    }
    return QueryInt(
               Sql("select count(BatchNo) from {} where JobSerialNo in ({}) and BatchNo <> '0' "
                   "and {}",
                   TableName(JobTable::kReading, d_->selection.HistoryJob), Join(jobs),
                   HasText("BatchNo"))) > 0;
  });
}

void OcxControlChart::SetWebdashboardFlag(bool on) {
  SetWhenFree(*d_, &GlobalSettings::WebdashboardFlag, on);
}
void OcxControlChart::SetDravikFlag(bool on) { SetWhenFree(*d_, &HostValues::DravikFlag, on); }
void OcxControlChart::SetPreCntrlChartApprvCnt(int count) {
  SetWhenFree(*d_, &HostValues::PreCntrlChartApprvCnt, count);
}
void OcxControlChart::SetLastMonthFlag(bool on) {
  SetWhenFree(*d_, &GlobalSettings::LastMonthFlag, on);
}
void OcxControlChart::SetForAutoScroll(bool on) {
  SetWhenFree(*d_, &HostValues::ForAutoScroll, on);
}
// A step on the way ends with the list it began with.
void OcxControlChart::SetForAutoScrollJobs(const QString& jobs) {
  d_->WhenJobsFree([this, jobs] { d_->carousel.SetList(jobs); });
}

void OcxControlChart::SetFennickFlag(bool on) {
  d_->WhenJobsFree([this, on] { d_->SetFennickFlag(on); });
}

void OcxControlChart::SetControlLoad(bool loaded) {
  SetWhenFree(*d_, &HostValues::ControlLoad, loaded);
}
void OcxControlChart::SetWindowsUser(const QString& user) {
  SetWhenFree(*d_, &HostValues::WindowsUser, user);
}
void OcxControlChart::SetRoleID(const QString& role) {
  SetWhenFree(*d_, &GlobalSettings::RoleID, role);
}
void OcxControlChart::SetAttributiveChartPara(const QString& codes) { SetParameterCodes(codes); }

}  // namespace spc
