/*
 * Draws a page of the chart form: one or two charts, the panel of their figures and the header
 * band. DrawChartFormPage sets the global source and period to the whole job, then passes on to
 * DrawChartFormPageOfSource, which draws from whatever source and period are held. That function
 * loads the job into the engine, sets the layout and runs the page's drivers before the panel,
 * because the test for the panel reads what the drivers leave in the engine.
 */
#include "control/chart_form_page.h"

#include <algorithm>
#include <array>

#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "engine/report_window.h"
#include "charttables/chart_source.h"
#include "charttables/station_chart_steps.h"
#include "control/attribute_chart_command.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

using Driver = void (clsGeneralWeb::*)(int, const QString&, ChartCanvas&);
using Panel = void (clsGeneralWeb::*)(ChartCanvas&);

// A page draws its charts in turn, then the panel of their figures; the header band tops it.
struct ChartPage {
  QStringView chart_code;
  // Run in array order. A page that lists one driver has null in the second place, which the
  // drawing loop skips.
  std::array<Driver, 2> drivers;
  Panel panel;
};

// Serves as a marker too: pages with this panel are judged by NoReadingLeftToPlot, those with
// another by the histogram's reading count.
constexpr Panel kFigures = &clsGeneralWeb::ShowDetailWeb;

// Codes must be written in upper case, since PageOf raises only the requested code: "xbarr" finds
// XBARR.
constexpr std::array kChartPages = {
    ChartPage{u"XBARR", {&clsGeneralWeb::XbarR}, kFigures},
    ChartPage{u"XBARS", {&clsGeneralWeb::XbarS}, kFigures},
    ChartPage{u"XCHT", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"CP", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"CPK", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"PP", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"PPK", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"XMRCT", {&clsGeneralWeb::XMRCT}, kFigures},
    ChartPage{u"MEDN", {&clsGeneralWeb::MedianChart}, kFigures},
    ChartPage{u"PRECT", {&clsGeneralWeb::PreControl}, nullptr},
    ChartPage{u"HIST", {&clsGeneralWeb::Hist}, &clsGeneralWeb::ShowDetailHistWeb},
    ChartPage{
        u"COMB", {&clsGeneralWeb::XbarR, &clsGeneralWeb::Hist}, &clsGeneralWeb::ShowCombDetail},
};

const ChartPage* PageOf(const QString& chart_code) {
  const QString code = chart_code.toUpper();
  const auto page = std::ranges::find(kChartPages, QStringView(code), &ChartPage::chart_code);
  return page == kChartPages.end() ? nullptr : &*page;
}

// The whole job, but a capability trend's point is a week, worked out from that week's readings.
QStringView PageSource(const QString& chart_code, bool history) {
  // History is tested first, so a capability trend of an archived job reads the history source,
  // not the period source.
  if (history) return kHistorySource;
  return IsCapabilityTrend(chart_code) ? kPeriodSource : kLiveSource;
}

// The engine takes the job's keys.
void HoldJob(clsGeneralWeb& engine, const JobRecord& job, bool history) {
  engine.SetJobSerialNo(job.JobSerialNo);
  HoldJobKeys(engine, job);
  StateInHand(engine).modes.HistoryChart = history;
}

// The page's source, whose period runs over the whole job.
void HoldWholeJob(const ChartPage& page, const JobRecord& job, bool history) {
  Globals().ChartDataSource = PageSource(page.chart_code.toString(), history).toString();
  ReportWindow& period = ReportWindowInHand();
  period.FromDate = job.JobStartDate;
  // With the end time below, the period closes at today's last second, so readings taken earlier
  // today fall inside it.
  period.ToDate = QDate::currentDate();
  period.FromTime = QTime(0, 0);
  period.ToTime = QTime(23, 59, 59);
}

}  // namespace

bool IsChartFormPage(const QString& chart_code) { return PageOf(chart_code) != nullptr; }

void DrawChartFormPage(clsGeneralWeb& engine, const QString& chart_code, const PageSubject& subject,
                       ChartCanvas& canvas, bool printing, QString& trend_summary) {
  const struct ChartPage* page = PageOf(chart_code);
  if (page == nullptr) return;
  // Has to come before the drawing, which would otherwise use the source and period of an earlier
  // page.
  HoldWholeJob(*page, subject.job, subject.history);
  DrawChartFormPageOfSource(engine, chart_code, subject, canvas, printing, trend_summary);
}

void DrawChartFormPageOfSource(clsGeneralWeb& engine, const QString& chart_code,
                               const PageSubject& subject, ChartCanvas& canvas, bool printing,
                               QString& trend_summary) {
  const struct ChartPage* page = PageOf(chart_code);
  if (page == nullptr) return;
  HoldJob(engine, subject.job, subject.history);
  ChartEngineState& state = StateInHand(engine);
  ChartLayout& layout = state.layout;
  layout.CurrentChart = chart_code.toUpper();
  engine.FlushTemporaryTables();
  // Paper is the print menu's.
  layout.Chkprint = layout.PrintMenu = printing;
  layout.CurrentTab = 1;
  layout.PixelRatioX = GeneralText(canvas.TwipsPerPixelX());
  layout.PixelRatioY = GeneralText(canvas.TwipsPerPixelY());
  state.window.DisplayFilter = "A";
  state.limits.PercentInsp = subject.parameter.CentPercentInspInd;
  // Cleared so that the reading count tested for the panel cannot come from an earlier page.
  state.histogram_summary = {};
  for (const Driver driver : page->drivers) {
    if (driver != nullptr) (engine.*driver)(kPageSerial, subject.parameter.PartParaCode, canvas);
  }
  // A panel prints the figures of a chart that found readings.
  const bool drawn = page->panel == kFigures ? !state.modes.NoReadingLeftToPlot
                                             : state.histogram_summary.NoOfReadings > 0;
  // The combined page has a panel of its own, so its histogram's count decides, not the X-bar
  // chart's flag.
  if (page->panel != nullptr && drawn) (engine.*page->panel)(canvas);
  engine.ShowHeaderWeb(canvas, trend_summary);
  // Back to the screen: ChartFetchRequest leaves out the limit revisions while Chkprint is set.
  layout.Chkprint = layout.PrintMenu = false;
}

}  // namespace spc
