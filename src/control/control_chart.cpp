// The chart of the parameter on screen, and the menu that changes its type.
#include "control/chart_menu.h"
#include "control/control_private.h"
#include "platform/user_settings.h"
#include "shared/reporting.h"

namespace spc {

const JobRecord* OcxControlChart::Private::CurrentJob() const {
  return jobs.empty() ? nullptr : &jobs.front();
}

// Only the job's first parameter is shown.
const ParameterRecord* OcxControlChart::Private::CurrentParameter() const {
  const JobRecord* job = CurrentJob();
  return job == nullptr || job->Parameters.empty() ? nullptr : &job->Parameters.front();
}

ParameterKey OcxControlChart::Private::CurrentKey() const {
  const ParameterRecord* parameter = CurrentParameter();
  if (parameter == nullptr) return {};
  return {CurrentJob()->JobSerialNo, parameter->PartParaCode, selection.HistoryJob};
}

bool OcxControlChart::Private::ChartOfReadings() const {
  return chart == ChartCode::kXmr || chart == ChartCode::kIndividuals;
}

AngleDisplay OcxControlChart::Private::Angle() const {
  switch (screen.chkAngle->checkState()) {
    case Qt::Checked: return AngleDisplay::kDegrees;
    case Qt::PartiallyChecked: return AngleDisplay::kNone;
    case Qt::Unchecked: break;
  }
  return AngleDisplay::kValue;
}

void OcxControlChart::Private::DrawChart() {
  const ParameterRecord* parameter = CurrentParameter();
  if (parameter == nullptr) return;
  // A fill style that is missing, no number or out of range draws solid bands.
  bool number = false;
  const int fill_style = GetSetting("GraphFillStyle").trimmed().toInt(&number);
  DrawParameterChart(
      engine.State(), screen.chart->Canvas(), *CurrentJob(), *parameter,
      {.chart = chart,
       .filter_count = selection.FilterCount,
       .history = selection.HistoryJob,
       .fill_style = number && fill_style >= -32768 && fill_style <= 32767 ? fill_style : 0,
       .page = paging.request,
       .sample_start = paging.sample_start,
       .reading_start = paging.reading_start});
  screen.chart->update();
}

void OcxControlChart::Private::Redraw() {
  Reporting("PopulateChartDetail()", [&] { DrawChart(); });
}

void OcxControlChart::Private::ChooseChart(const MenuEntry& entry) {
  Reporting("UpdateDefaultChart()", [&] {
    if (jobs.empty() || jobs.front().Parameters.empty()) return;
    chart = entry.chart;
    if (entry.windows_statistics) chart_from_menu = true;
    if (entry.chart == ChartCode::kIndividuals) engine.State().job.FormType = "ControlChart";
    jobs.front().Parameters.front().CurrentChart = chart;
    if (chart != ChartCode::kHistogram) RebuildGrid(-1);
    DrawChart();
    SetStatisticsCaption();
  });
}

}  // namespace spc
