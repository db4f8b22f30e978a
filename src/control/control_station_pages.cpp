// The chart form's pages of the job on show, drawn from the station's chart tables.
#include <QPrinter>

#include <algorithm>
#include <array>

#include "platform/canvas/painter_canvas.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_source.h"
#include "control/attribute_chart_command.h"
#include "control/control_private.h"
#include "control/page_image.h"

namespace spc {
namespace {

constexpr int kPageSerial = 1;

using Driver = void (clsGeneralWeb::*)(int, const QString&, ChartCanvas&);
using Panel = void (clsGeneralWeb::*)(ChartCanvas&);

struct ChartPage {
  QStringView chart_code;
  Driver driver;
  Panel statistics = nullptr;  // Printed under the chart when the chart found readings.
};

constexpr std::array kChartPages = {
    ChartPage{u"XBARR", &clsGeneralWeb::XbarR},
    ChartPage{u"XBARS", &clsGeneralWeb::XbarS},
    ChartPage{u"XCHT", &clsGeneralWeb::XCHT},
    ChartPage{u"CP", &clsGeneralWeb::XCHT},
    ChartPage{u"CPK", &clsGeneralWeb::XCHT},
    ChartPage{u"PP", &clsGeneralWeb::XCHT},
    ChartPage{u"PPK", &clsGeneralWeb::XCHT},
    ChartPage{u"XMRCT", &clsGeneralWeb::XMRCT},
    ChartPage{u"MEDN", &clsGeneralWeb::MedianChart},
    ChartPage{u"PRECT", &clsGeneralWeb::PreControl},
    ChartPage{u"HIST", &clsGeneralWeb::Hist, &clsGeneralWeb::ShowDetailHistWeb},
};

const ChartPage* PageOf(const QString& chart_code) {
  const QString code = chart_code.toUpper();
  const auto page = std::ranges::find(kChartPages, QStringView(code), &ChartPage::chart_code);
  return page == kChartPages.end() ? nullptr : &*page;
}

// The engine takes the job's keys, and its period runs over the whole job.
void HoldJob(clsGeneralWeb& engine, const JobRecord& job, bool history) {
  engine.SetJobSerialNo(job.JobSerialNo);
  HoldJobKeys(engine, job);
  ChartEngineState& state = engine.State();
  state.modes.HistoryChart = history;
  Globals().ChartDataSource = (history ? kHistorySource : kLiveSource).toString();
  ReportWindow& period = CurrentReportWindow();
  period.FromDate = job.JobStartDate;
  period.ToDate = QDate::currentDate();
  period.FromTime = QTime(0, 0);
  period.ToTime = QTime(23, 59, 59);
}

}  // namespace

void OcxControlChart::Private::ChartPage(const QString& chart_code, ChartCanvas& canvas,
                                         bool printing) {
  const struct ChartPage* page = PageOf(chart_code);
  const JobRecord* job = CurrentJob();
  const ParameterRecord* parameter = CurrentParameter();
  if (page == nullptr || job == nullptr || parameter == nullptr) return;
  HoldJob(engine, *job, selection.HistoryJob);
  ChartLayout& layout = engine.State().layout;
  layout.CurrentChart = chart_code.toUpper();
  engine.FlushTemporaryTables();
  layout.Chkprint = printing;
  layout.CurrentTab = 1;
  layout.PixelRatioX = GeneralText(canvas.TwipsPerPixelX());
  layout.PixelRatioY = GeneralText(canvas.TwipsPerPixelY());
  engine.State().window.DisplayFilter = "A";
  engine.State().histogram_summary = {};
  (engine.*page->driver)(kPageSerial, parameter->PartParaCode, canvas);
  if (page->statistics != nullptr && engine.State().histogram_summary.NoOfReadings > 0) {
    (engine.*page->statistics)(canvas);
  }
  layout.Chkprint = false;
}

bool OcxControlChart::HasChartPage(const QString& chart_code) {
  return PageOf(chart_code) != nullptr;
}

void OcxControlChart::PrintChartPage(const QString& chart_code, QPrinter& printer) {
  PainterCanvas canvas(printer);
  double& zoom = d_->engine.State().layout.CanvasZoom;
  const double kept = zoom;
  zoom = 1;
  d_->ChartPage(chart_code, canvas, true);
  zoom = kept;
  canvas.Finish();
}

QImage OcxControlChart::ChartPageImage(const QString& chart_code, QSize size) {
  return PageImage(d_->engine.State(), size,
                   [&](ChartCanvas& canvas) { d_->ChartPage(chart_code, canvas, false); });
}

}  // namespace spc
