/*
 * Serves the details around a chart: the trend summary, the dates and times of a plotted point,
 * the trend form, the corrective action menu and machine events. Some calls leave their result in
 * the engine for a getter to fetch afterwards, so order matters: ShowTrendSummary comes before
 * RaisedTrendCount, and DisplayTrendForm before SetTrends, SetLevels and SetCorrectiveActionTaken.
 * The database work runs under Reporting.
 */
#include "controlchart/cls_general_web.h"
#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "details/machine_event_status.h"
#include "details/point_times.h"
#include "details/sample_trends.h"
#include "details/trend_summary.h"
#include "details/trend_summary_area.h"

namespace spc {

void clsGeneralWeb::ShowTrendSummary(QString& target) {
  Reporting("", [&] {
    const ReportWindow& report = CurrentReportWindow();
    // Job and code come from the engine, the dates and times from the current report window. Text
    // and count are stored only after the whole read, so a failure leaves both the caller's text
    // and the old count and they still belong together.
    const TrendSummary summary = ReadTrendSummary(
        {state_->job.JobSerialNo, state_->job.PartParaCode}, Globals().ChartDataSource,
        {report.FromDate, report.ToDate, report.FromTime, report.ToTime});
    target = summary.text;
    state_->RaisedTrendCount = summary.raised;
  });
}

int clsGeneralWeb::RaisedTrendCount() const { return state_->RaisedTrendCount; }

std::optional<QPointF> clsGeneralWeb::ShowTrendSummaryAt(QPointF at, const QString& chart_code,
                                                         double label_width, double canvas_width,
                                                         QString& summary) {
  // The place is worked out before anything is read. Where the label has no place, the summary is
  // not read, the caller's text stays untouched and the result is empty.
  const std::optional<QPointF> place =
      TrendSummaryLabelPlace(*state_, chart_code, at, label_width, canvas_width);
  if (place) ShowTrendSummary(summary);
  return place;
}

namespace {

PointTimes PlottedPointTimes(const ChartEngineState& state, int index) {
  return Reporting("", [&] {
    const HoverSlot* slot = state.upper_hover.Slot(index);
    // An index without a slot raises an error here, before the slot is dereferenced below.
    if (slot == nullptr) throw Error(ErrorNumber::kOutOfRange);
    // The form of the dates and times depends on the current chart and on global settings, read
    // afresh at each call. Either of the two settings is enough to turn time_line_ends on.
    return PointTimesOf(*slot, state.layout.CurrentChart,
                        {.fixed_columns = Globals().CustomerLogFolder,
                         .time_line_ends = Globals().QuenbyCommonFile || Globals().ComponentNoo});
  });
}

}  // namespace

// Works out dates and times together and returns the dates; ReadingTimeMM repeats the lookup for
// the times. If the hover slots change between the two calls, the lists can belong to different
// points.
std::vector<QString> clsGeneralWeb::ReadingDateMM(int index) const {
  return PlottedPointTimes(*state_, index).dates;
}

std::vector<QString> clsGeneralWeb::ReadingTimeMM(int index) const {
  return PlottedPointTimes(*state_, index).times;
}

QString clsGeneralWeb::GetCentPercentInspection() const { return state_->limits.PercentInsp; }
// This is limits.Precision, not the PrecisionChart that ReloadStoredLimits fills from the
// PrecisionInd column.
int clsGeneralWeb::PrecisionInd() const { return state_->limits.Precision; }

bool clsGeneralWeb::ChkToDispCorrActMenu(int job_serial_no, const QString& part_para_code,
                                         int sample_no, const QString& group,
                                         bool limit_trends_only) {
  return Reporting("", [&] {
    // The group's text is parsed inside Reporting, so a failure to parse it is reported as well.
    return spc::ChkToDispCorrActMenu({job_serial_no, part_para_code}, sample_no,
                                     ParseTrendGroup(group), limit_trends_only);
  });
}

bool clsGeneralWeb::DisplayTrendForm(const QString& work_order_no, QDate job_start_date,
                                     QDate work_order_date, const QString& part_no,
                                     const QString& process_code, const QString& batch_no,
                                     const QString& machine_no, const QString& part_para_code,
                                     const QString& job_start_time, const QString& form_name,
                                     int job_serial_no, int sample_no) {
  // The job's start date and the work order's date are neighbouring parameters of the same type,
  // so a swap would compile. The named fields keep them apart.
  const TrendJob job{.header = {.WorkOrderNo = work_order_no,
                                .WorkOrderDate = work_order_date,
                                .BatchNo = batch_no,
                                .PartNo = part_no,
                                .ProcessCode = process_code,
                                .MachineNo = machine_no,
                                .JobStartDate = job_start_date,
                                .JobStartTime = job_start_time},
                     .JobSerialNo = job_serial_no,
                     .PartParaCode = part_para_code};
  return Reporting(
      "", [&] { return spc::DisplayTrendForm(job, sample_no, form_name, state_->sample_trend); });
}

// Despite their names, this and the next two change nothing: they read what the engine's
// sample_trend holds.
int clsGeneralWeb::SetTrends() const { return state_->sample_trend.Trends; }
QString clsGeneralWeb::SetLevels() const { return state_->sample_trend.Levels; }
bool clsGeneralWeb::SetCorrectiveActionTaken() const {
  return state_->sample_trend.CorrectiveActionTaken;
}

std::vector<QString> clsGeneralWeb::RetMachineEventSrNo(int job_serial_no, const QString& codes,
                                                        int sample_no, int reading_serial_no,
                                                        bool& no_event, bool several_parameters) {
  // Set before the read, so the caller's old value does not matter and an empty list leaves it
  // true. With two events found it becomes false below.
  no_event = true;
  std::vector<QString> events = Reporting("", [&] {
    return spc::RetMachineEventSrNo(job_serial_no, codes, sample_no, reading_serial_no,
                                    several_parameters);
  });
  if (!events.empty()) no_event = false;
  return events;
}

// Only sr_no has an effect; the number before it and the text after it are ignored.
void clsGeneralWeb::UpdateMachineEventMaster(int /*unused*/, int sr_no,
                                             const QString& /*unused_text*/) {
  Reporting("", [&] { spc::UpdateMachineEventMaster(sr_no); });
}

}  // namespace spc
